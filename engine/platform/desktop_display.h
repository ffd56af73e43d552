#pragma once
#include "engine/core/display_backend.h"

struct SDL_Window;

namespace engine {

// The display of the desktop window: the modes SDL reports for its screen, and the engine's
// display settings applied to the window (size and full screen, swap interval, multisampling).
class DesktopDisplay : public DisplayBackend {
public:
    DesktopDisplay(SDL_Window* window, Resolution windowMode, bool multisampled)
        : window_(window), windowMode_(windowMode), multisampled_(multisampled) {}

    std::vector<Resolution> Modes() const override;
    // The window as it opened, so that a first run lays out as the headless screen does.
    Resolution DesktopMode() const override { return windowMode_; }
    void ApplyMode(const Resolution& mode, FullScreenMode fullScreenMode) override;
    // What the window's flags say, whatever was asked for.
    FullScreenMode CurrentFullScreenMode() const override;
    void ApplyQualityLevel(int level, bool applyExpensiveChanges) override { qualityLevel_ = level; }
    void ApplyVSyncCount(int count) override;
    void ApplyAntiAliasing(int samples) override;

private:
    static constexpr size_t kMaxModes = 64;
    SDL_Window* window_;
    Resolution windowMode_;
    bool multisampled_;
    int qualityLevel_ = -1;
};

}  // namespace engine
