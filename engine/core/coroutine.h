#pragma once
#include <coroutine>
#include <exception>
#include <memory>

namespace engine {

// Awaitables, written `co_yield nullptr;` (next frame), `co_yield WaitForSeconds(1.0f);`,
// `co_yield WaitForSecondsRealtime(0.8f);` and `co_yield SomeRoutine();` (wait for it to finish).
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};

class Coroutine {
public:
    enum class WaitKind { None, NextFrame, GameTime, RealTime, Nested };
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0.0;
        std::exception_ptr error;
        std::unique_ptr<Coroutine> nested;

        Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        std::suspend_always yield_value(std::nullptr_t) {
            wait = WaitKind::NextFrame;
            return {};
        }
        std::suspend_always yield_value(WaitForSeconds w);
        std::suspend_always yield_value(WaitForSecondsRealtime w);
        std::suspend_always yield_value(Coroutine&& inner);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : handle_(h) {}
    Coroutine(Coroutine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Coroutine& operator=(Coroutine&& other) noexcept;
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine();

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }

    // Runs the next step if what it waits for is over; true once it has finished.
    // The first step runs regardless of any wait. Rethrows what the step threw.
    bool Resume(bool firstStep);

private:
    Handle handle_{};
};

}  // namespace engine
