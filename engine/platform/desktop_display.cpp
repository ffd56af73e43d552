/*
 * Answers the engine's display questions and settings through SDL and OpenGL for one window, which
 * has to stay alive while these methods are called. The mode list and the full-screen state are
 * read from SDL at each call, so they follow a window that moves to another screen. The swap
 * interval and anti-aliasing calls act on the current GL context.
 */
#include "engine/platform/desktop_display.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

namespace engine {

std::vector<Resolution> DesktopDisplay::Modes() const {
    std::vector<Resolution> modes;
    int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    int count = SDL_GetNumDisplayModes(display);
    // SDL reports an error as a negative count, which skips the loop and leaves the fallback
    // below. The cap counts the modes kept, so duplicates do not use it up.
    for (int i = 0; i < count && modes.size() < kMaxModes; ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(display, i, &m) != 0) continue;
        // An unspecified rate (0) becomes 60 before the duplicate check, so 1920x1080 at 0 and at
        // 60 give one entry.
        Resolution r{m.w, m.h, m.refresh_rate > 0 ? m.refresh_rate : 60};
        if (std::find_if(modes.begin(), modes.end(), [&](const Resolution& o) {
                return o.width == r.width && o.height == r.height && o.refreshRate == r.refreshRate;
            }) == modes.end())
            modes.push_back(r);
    }
    // Smallest first, as the engine lists them.
    std::sort(modes.begin(), modes.end(), [](const Resolution& a, const Resolution& b) {
        if (a.width != b.width) return a.width < b.width;
        if (a.height != b.height) return a.height < b.height;
        return a.refreshRate < b.refreshRate;
    });
    // Callers get at least one mode, even when SDL lists none.
    if (modes.empty()) modes.push_back(windowMode_);
    return modes;
}

void DesktopDisplay::ApplyMode(const Resolution& mode, FullScreenMode fullScreenMode) {
    if (fullScreenMode == FullScreenMode::FullScreenWindow) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else if (fullScreenMode == FullScreenMode::ExclusiveFullScreen) {
        SDL_DisplayMode m{};
        m.w = mode.width;
        m.h = mode.height;
        m.refresh_rate = mode.refreshRate;
        SDL_DisplayMode closest;
        if (SDL_GetClosestDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window_)), &m, &closest))
            SDL_SetWindowDisplayMode(window_, &closest);
        // Without a window manager (a bare X server) the full-screen request alone leaves the
        // window at its old size while SDL reports the new one: the picture would fill only a corner.
        SDL_SetWindowSize(window_, mode.width, mode.height);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN);
    } else {
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, mode.width, mode.height);
    }
}

FullScreenMode DesktopDisplay::CurrentFullScreenMode() const {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    // The desktop flag holds the exclusive bit as well.
    if ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP) return FullScreenMode::FullScreenWindow;
    if (flags & SDL_WINDOW_FULLSCREEN) return FullScreenMode::ExclusiveFullScreen;
    return FullScreenMode::Windowed;
}

void DesktopDisplay::ApplyVSyncCount(int count) { SDL_GL_SetSwapInterval(count > 0 ? 1 : 0); }

void DesktopDisplay::ApplyAntiAliasing(int samples) {
    if (!multisampled_) return;
    // The number of samples belongs to the framebuffer and cannot change here: 2, 4 and 8 all just
    // switch smoothing on.
    if (samples > 1) glEnable(GL_MULTISAMPLE);
    else glDisable(GL_MULTISAMPLE);
}

}  // namespace engine
