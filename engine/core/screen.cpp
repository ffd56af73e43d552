/*
 * Holds the display settings the game sees and passes them to the installed DisplayBackend. A
 * resolution change has two phases: SetResolution stores a pending mode, and ApplyPendingDisplay
 * later makes it current and hands it to the back end, so the reported size does not change in
 * between. Quality, vertical sync and anti-aliasing reach the back end at once. All of it lives in
 * one static state object.
 */
#include "engine/core/screen.h"

#include <algorithm>
#include <optional>

#include "engine/core/debug.h"
#include "engine/core/headless_display.h"
#include "engine/core/trace.h"

namespace engine {
namespace {
struct PendingMode {
    Resolution mode;
    FullScreenMode fullScreenMode;
};
struct DisplayState {
    // Never null: SetBackend puts the headless display in place of null, so the code here
    // dereferences it unchecked.
    DisplayBackend* backend = &HeadlessDisplay::Instance();
    // Kept here because Screen::resolutions returns a reference to it.
    std::vector<Resolution> modes;  // the last answer of the back end
    Resolution current = {1280, 720, 60};
    std::optional<PendingMode> pending;
    int quality = 3;
    int vSync = 1;
    int antiAliasing = 0;
    bool cursorVisible = true;
};
DisplayState& D() {
    static DisplayState state;
    return state;
}
}  // namespace

// Everything returns to its default, pending mode included, except the installed back end, which
// is saved across the overwrite.
void ResetDisplayState() {
    DisplayBackend* backend = D().backend;
    D() = DisplayState{};
    D().backend = backend;
    // The headless display is reset even while another back end is installed.
    HeadlessDisplay::Instance().ResetMode();
    // Replaces the default 1280x720 with the mode the back end names as its desktop.
    D().current = backend->DesktopMode();
}

static const char* ModeName(FullScreenMode mode) {
    switch (mode) {
        case FullScreenMode::ExclusiveFullScreen: return "ExclusiveFullScreen";
        case FullScreenMode::FullScreenWindow: return "FullScreenWindow";
        case FullScreenMode::Windowed: return "Windowed";
    }
    // Reached only by a value outside the enumeration.
    return "Windowed";
}

// The frame's last step: the display takes the mode asked for during the frame.
void ApplyPendingDisplay() {
    if (!D().pending) return;
    // Copied and cleared before the back end is called, so a request made from inside ApplyMode
    // stays pending for the next call instead of being wiped.
    PendingMode p = *D().pending;
    D().pending.reset();
    D().current = p.mode;
    D().backend->ApplyMode(p.mode, p.fullScreenMode);
    Trace::Event("resolution_applied", {{"width", p.mode.width},
                                        {"height", p.mode.height},
                                        {"refreshRate", p.mode.refreshRate},
                                        {"fullscreen", p.fullScreenMode != FullScreenMode::Windowed},
                                        {"fullScreenMode", ModeName(p.fullScreenMode)}});
}

int Screen::width() { return D().current.width; }
int Screen::height() { return D().current.height; }
bool Screen::fullScreen() { return fullScreenMode() != FullScreenMode::Windowed; }
// Asked of the back end each time, while width and height come from the stored current mode.
FullScreenMode Screen::fullScreenMode() { return D().backend->CurrentFullScreenMode(); }
const std::vector<Resolution>& Screen::resolutions() {
    // Assigning the same list again keeps its storage, so earlier references stay good.
    D().modes = D().backend->Modes();
    return D().modes;
}
Resolution Screen::currentResolution() { return D().current; }

// True selects the exclusive mode; the borderless window is available only through the other
// overload.
void Screen::SetResolution(int width, int height, bool fullscreen, int refreshRate) {
    SetResolution(width, height, fullscreen ? FullScreenMode::ExclusiveFullScreen : FullScreenMode::Windowed,
                  refreshRate);
}

void Screen::SetResolution(int width, int height, FullScreenMode mode, int refreshRate) {
    // An ignored call leaves an earlier pending request in place.
    if (width <= 0 || height <= 0) return;
    // Without a rate, the pending request's rate is kept, else the current one. Asking for
    // 1920x1080 at 144 and then 1280x720 with no rate in the same frame gives 1280x720 at 144.
    int rate = refreshRate > 0 ? refreshRate : (D().pending ? D().pending->mode.refreshRate : D().current.refreshRate);
    D().pending = PendingMode{{width, height, rate}, mode};
    Trace::Event("resolution", {{"width", width},
                                {"height", height},
                                {"fullscreen", mode != FullScreenMode::Windowed},
                                {"fullScreenMode", ModeName(mode)}});
}

void Screen::SetBackend(DisplayBackend* backend) {
    D().backend = backend ? backend : &HeadlessDisplay::Instance();
    D().current = D().backend->DesktopMode();
    // A mode requested from the previous display is not carried over to the new one.
    D().pending.reset();
}

DisplayBackend& Screen::backend() { return *D().backend; }

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> names = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    return names;
}
int QualitySettings::GetQualityLevel() { return D().quality; }
void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges) {
    // With six names the range is 0 to 5: level 9 becomes 5 and -1 becomes 0. The back end and the
    // trace get the clamped level.
    D().quality = std::clamp(level, 0, static_cast<int>(names().size()) - 1);
    D().backend->ApplyQualityLevel(D().quality, applyExpensiveChanges);
    Trace::Event("quality", {{"level", D().quality}, {"applyExpensive", applyExpensiveChanges}});
}
int QualitySettings::vSyncCount() { return D().vSync; }
void QualitySettings::setVSyncCount(int count) {
    // Counts outside 0 to 4 take the nearer bound before being stored and passed on.
    D().vSync = std::clamp(count, 0, 4);
    D().backend->ApplyVSyncCount(D().vSync);
}
int QualitySettings::antiAliasing() { return D().antiAliasing; }
void QualitySettings::setAntiAliasing(int samples) {
    D().antiAliasing = samples;
    D().backend->ApplyAntiAliasing(samples);
}

bool Cursor::visible() { return D().cursorVisible; }
// Only recorded for visible() to return; the back end is not called.
void Cursor::setVisible(bool visible) { D().cursorVisible = visible; }

}  // namespace engine
