/*
 * Appends events as JSON lines to one process-wide stream, whose presence is the on/off switch:
 * Open sets it, Close drops it, and Event returns early without it.
 */
#include "engine/core/trace.h"

#include <fstream>
#include <memory>

#include "engine/core/runtime.h"

namespace engine {
namespace {
std::unique_ptr<std::ofstream>& Stream() {
    static std::unique_ptr<std::ofstream> stream;
    return stream;
}
}  // namespace

bool Trace::Open(const std::string& path) {
    auto s = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc);
    if (!*s) return false;
    // Replaced after the new file has opened, so a failed Open leaves a running trace as it was.
    Stream() = std::move(s);
    return true;
}

void Trace::Close() { Stream().reset(); }

bool Trace::enabled() { return Stream() != nullptr; }

void Trace::Event(std::string_view type, nlohmann::json fields) {
    auto& s = Stream();
    if (!s) return;
    auto& clock = Runtime::Get().clock();
    nlohmann::json line = {{"frame", clock.frameCount},
                           {"time", clock.time},
                           {"realtime", clock.realtime},
                           {"event", std::string(type)}};
    // A field named like a stamp, such as "time", overwrites it.
    for (auto& [k, v] : fields.items()) line[k] = v;
    *s << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Flushed per event, so earlier lines survive a crash.
    s->flush();
}

}  // namespace engine
