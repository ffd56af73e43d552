/*
 * Runs coroutines step by step: each yield records in the promise what to wait for, and Resume
 * tests that wait before it continues the body. Coroutine owns its handle and a nested routine is
 * owned by the outer one's promise, so destroying the outer routine destroys the whole chain.
 */
#include "engine/core/coroutine.h"

#include "engine/core/time.h"

namespace engine {

std::suspend_always Coroutine::promise_type::yield_value(WaitForSeconds w) {
    wait = WaitKind::GameTime;
    // The deadline is fixed at the yield: a wait of 1.5 seconds begun at game time 10 ends at
    // 11.5.
    until = Time::timeAsDouble() + w.seconds;
    return {};
}

std::suspend_always Coroutine::promise_type::yield_value(WaitForSecondsRealtime w) {
    wait = WaitKind::RealTime;
    until = Time::realtimeAsDouble() + w.seconds;
    return {};
}

std::suspend_always Coroutine::promise_type::yield_value(Coroutine&& inner) {
    wait = WaitKind::Nested;
    nested = std::make_unique<Coroutine>(std::move(inner));
    return {};
}

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
    if (this != &other) {
        // The frame held so far is destroyed first, and the other side is emptied so that one
        // owner remains.
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Coroutine::~Coroutine() {
    if (handle_) handle_.destroy();
}

bool Coroutine::Resume(bool firstStep) {
    if (done()) return true;
    auto& p = handle_.promise();
    if (!firstStep) {
        switch (p.wait) {
            case WaitKind::GameTime:
                if (!TimeReached(Time::timeAsDouble(), p.until)) return false;
                break;
            case WaitKind::RealTime:
                if (!TimeReached(Time::realtimeAsDouble(), p.until)) return false;
                break;
            case WaitKind::Nested:
                // The outer routine polls the inner one. Once that finishes, the outer body
                // continues within the same call.
                if (p.nested && !p.nested->Resume(false)) return false;
                p.nested.reset();
                break;
            default:
                break;
        }
    }
    // Cleared before the body runs, so that afterwards it shows what this step yielded.
    p.wait = WaitKind::None;
    handle_.resume();
    if (p.error) {
        auto error = p.error;
        p.error = nullptr;
        std::rethrow_exception(error);
    }
    // A routine it waits for starts at once, as the engine runs a started routine's first step.
    if (!handle_.done() && p.wait == WaitKind::Nested && p.nested) {
        // An inner routine that ends in its first step does not let the outer one run on at once;
        // it continues at the next Resume.
        if (p.nested->Resume(true)) {
            p.nested.reset();
            p.wait = WaitKind::NextFrame;
        }
    }
    return handle_.done();
}

}  // namespace engine
