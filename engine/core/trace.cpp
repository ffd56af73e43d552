/*
 * Keeps one process-wide output stream and writes a JSON object per event to it. An empty stream
 * pointer means tracing is off. Events then return before they touch the runtime clock.
 */
#include "engine/core/trace.h"

#include <memory>

#include "engine/core/output_file.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {
std::unique_ptr<OutputFile>& Stream() {
    static std::unique_ptr<OutputFile> stream;
    return stream;
}
}  // namespace

bool Trace::Open(const std::string& path, std::string* why) {
    // The previous trace ends first, so a failed open leaves tracing off.
    Close();
    auto s = std::make_unique<OutputFile>();
    std::string reason;
    if (!s->Open(path, reason)) {
        if (why) *why = reason;
        return false;
    }
    Stream() = std::move(s);
    return true;
}

bool Trace::Close(std::string* why) {
    auto& s = Stream();
    if (!s) return true;
    std::string reason;
    const bool ok = s->Close(reason);
    s.reset();
    if (!ok && why) *why = reason;
    return ok;
}

bool Trace::enabled() { return Stream() != nullptr; }

void Trace::Event(std::string_view type, nlohmann::json fields) {
    auto& s = Stream();
    if (!s) return;
    auto& clock = Runtime::Get().clock();
    nlohmann::json line = {{"frame", clock.frameCount},
                           {"time", clock.time},
                           {"realtime", clock.realtime},
                           {"event", std::string(type)}};
    // Caller fields go in last, so one named "frame" replaces the stamp.
    for (auto& [k, v] : fields.items()) line[k] = v;
    // Invalid UTF-8 becomes a replacement character here; the default handler would throw.
    s->Write(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    // Each line reaches the file at once, so a crash keeps the events that led to it.
    s->Flush();
}

}  // namespace engine
