/*
 * Stands in for a screen by keeping settings in memory: the engine's Apply calls store what they
 * are given, and the header's getters read it back. One shared instance holds both the mode list
 * and the record, and Reset returns them to their starting state. Apart from that, a strict parser
 * turns text into modes, which reach the instance only when a caller passes them to SetModes.
 */
#include "engine/core/headless_display.h"

#include <charconv>

#include "engine/core/quoted_value.h"
#include "engine/core/runtime.h"

namespace engine {

HeadlessDisplay& HeadlessDisplay::Instance() {
    // Allocated once and not deleted, so no destructor runs at exit and the reference stays valid
    // during static teardown.
    static auto* display = new HeadlessDisplay();
    return *display;
}

std::vector<Resolution> HeadlessDisplay::DefaultModes() {
    return {{800, 600, 60}, {1024, 768, 60}, {1280, 720, 60}, {1600, 900, 60}, {1920, 1080, 60}};
}

void HeadlessDisplay::Reset() {
    modes_ = DefaultModes();
    applied_.clear();
    modeChanges_ = 0;
    currentMode_ = FullScreenMode::Windowed;
    qualityLevel_ = vSyncCount_ = antiAliasing_ = -1;
}

void HeadlessDisplay::ApplyMode(const Resolution& mode, FullScreenMode fullScreenMode) {
    ++modeChanges_;
    currentMode_ = fullScreenMode;
    // With 16 entries held the oldest goes first: after 17 changes the record holds the 2nd to the
    // 17th, while modeChanges_ reads 17.
    if (applied_.size() >= kAppliedKept) applied_.erase(applied_.begin());
    applied_.push_back({mode, fullScreenMode != FullScreenMode::Windowed, fullScreenMode,
                        Runtime::Get().clock().frameCount});
}

std::string HeadlessDisplay::ModeText(const Resolution& mode) {
    return std::to_string(mode.width) + "x" + std::to_string(mode.height) + "@" + std::to_string(mode.refreshRate);
}

namespace {
// A whole number in [min, max] spanning the whole of `text`, digits only.
bool ReadWhole(std::string_view text, int min, int max, int& out) {
    // Six digits fit an int, and the largest limit has five.
    if (text.empty() || text.size() > 6) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && out >= min && out <= max;
}
}  // namespace

bool HeadlessDisplay::ParseModes(std::string_view list, std::vector<Resolution>& out, std::string& error) {
    constexpr size_t kMaxModes = 256;
    std::vector<Resolution> modes;
    size_t start = 0;
    while (true) {
        size_t comma = list.find(',', start);
        std::string_view item = list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        size_t x = item.find('x'), at = item.find('@');
        Resolution r;
        // An empty list or a trailing comma yields an empty item, which is refused here; so is
        // "800x600x2@60", whose height reads "600x2".
        if (x == std::string_view::npos || at == std::string_view::npos || at < x ||
            !ReadWhole(item.substr(0, x), 1, 16384, r.width) ||
            !ReadWhole(item.substr(x + 1, at - x - 1), 1, 16384, r.height) ||
            !ReadWhole(item.substr(at + 1), 1, 1000, r.refreshRate)) {
            error = QuotedValue(item) + " is not a display mode WxH@Hz (width and height 1 to 16384, rate 1 to 1000)";
            return false;
        }
        if (modes.size() >= kMaxModes) {
            error = "more than " + std::to_string(kMaxModes) + " display modes";
            return false;
        }
        modes.push_back(r);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // Reached only when every item passed, so a refused list leaves the caller's modes as they
    // were.
    out = std::move(modes);
    return true;
}

}  // namespace engine
