#pragma once
#include <string>
#include <vector>

namespace engine {

class DisplayBackend;

// How the game's picture takes the display: the whole screen in the mode asked for, a
// borderless window over the whole desktop, or a window.
enum class FullScreenMode { ExclusiveFullScreen, FullScreenWindow, Windowed };

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
    bool operator==(const Resolution&) const = default;
};

// The display as the game sees it. The modes come from the display back end (headless:
// the --resolutions list); a new resolution takes effect at the end of the frame.
class Screen {
public:
    static int width();
    static int height();
    // The mode the display back end reports it is in (full screen: either full-screen mode).
    static bool fullScreen();
    static FullScreenMode fullScreenMode();
    // The back end's modes, in its order.
    static const std::vector<Resolution>& resolutions();
    static Resolution currentResolution();
    // Takes effect at the end of this frame (the last call of the frame wins); until then
    // width, height and currentResolution report the old mode. Sizes of 0 or less are ignored.
    static void SetResolution(int width, int height, bool fullscreen, int refreshRate = 0);
    static void SetResolution(int width, int height, FullScreenMode mode, int refreshRate = 0);

    // The platform installs its display; null goes back to the headless one. The current
    // mode becomes the display's own.
    static void SetBackend(DisplayBackend* backend);
    static DisplayBackend& backend();
};

// Quality levels by name, as the project defines them; the chosen level, sync and
// samples are passed on to the display back end.
class QualitySettings {
public:
    static const std::vector<std::string>& names();
    static int GetQualityLevel();
    // Out-of-range levels clamp to the first or last level.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    static int vSyncCount();
    static void setVSyncCount(int count);
    static int antiAliasing();
    static void setAntiAliasing(int samples);
};

class Cursor {
public:
    static bool visible();
    static void setVisible(bool visible);
};

}  // namespace engine
