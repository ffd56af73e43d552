/*
 * Writes log lines to standard error and the trace, and passes them on to registered listeners.
 * Log, LogWarning and LogError all end in Write. LogCapture is such a listener: it registers in
 * its constructor, collects entries and restores the earlier quiet setting when it ends.
 */
#include "engine/core/debug.h"

#include <algorithm>
#include <iostream>
#include <map>

#include "engine/core/trace.h"

namespace engine {
namespace {
bool g_quiet = false;
// Ids count up from 1 and are not reused, so an old id cannot remove a newer listener.
int g_nextListener = 1;
std::map<int, Debug::Listener>& Listeners() {
    static std::map<int, Debug::Listener> listeners;
    return listeners;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

void Debug::Write(LogLevel level, std::string_view text) {
    LogEntry entry{level, std::string(text)};
    // Quiet silences standard error alone; the trace and the listeners still get the line.
    if (!g_quiet) std::cerr << "[" << LogLevelName(level) << "] " << entry.text << "\n";
    Trace::Event("log", {{"level", LogLevelName(level)}, {"text", entry.text}});
    // Copy: a listener may remove itself.
    auto listeners = Listeners();
    // A listener removed by an earlier one during this loop still receives this entry, because the
    // copy holds it.
    for (auto& [id, fn] : listeners) fn(entry);
}

void Debug::SetQuiet(bool quiet) { g_quiet = quiet; }

int Debug::AddListener(Listener listener) {
    int id = g_nextListener++;
    Listeners()[id] = std::move(listener);
    return id;
}

void Debug::RemoveListener(int id) { Listeners().erase(id); }

// The old setting is saved before it is changed. Nested captures must therefore end in reverse
// order to restore it properly.
LogCapture::LogCapture(bool quiet) : wasQuiet_(g_quiet) {
    if (quiet) g_quiet = true;
    // The listener holds this object's address, so the capture has to stay where it was built
    // until it is removed.
    id_ = Debug::AddListener([this](const LogEntry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() {
    Debug::RemoveListener(id_);
    g_quiet = wasQuiet_;
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const LogEntry& e) { return e.level == level; }));
}

int LogCapture::Count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        // The match is case-sensitive, and an empty fragment matches every entry.
        return e.text.find(fragment) != std::string::npos;
    }));
}

}  // namespace engine
