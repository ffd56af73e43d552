#pragma once
#include <string>

struct SDL_Window;

namespace engine {

// The game's window with its OpenGL 3.3 core context (SDL2). Multisampled when the driver
// offers it.
class DesktopWindow {
public:
    DesktopWindow() = default;
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Whether this process can reach a display at all (X11 or Wayland).
    static bool DisplayPresent();
    // False with SDL's reason when no window or context can be had.
    bool Open(const std::string& title, int width, int height, std::string& error);

    SDL_Window* handle() const { return window_; }
    bool multisampled() const { return multisampled_; }
    void DrawableSize(int& width, int& height) const;
    void Present();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    bool multisampled_ = false;
};

}  // namespace engine
