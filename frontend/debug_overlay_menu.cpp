/*
 * Draws one of two pages from a single class, chosen by `submenu`: the root page flips the two
 * overlays and pushes `nextMenu`, the child page writes numbered log lines and pops itself.
 */
#include "frontend/debug_overlay_menu.h"

#include <string>

#include "frontend/imgui_menu_controller.h"
#include "frontend/on_screen_log_console.h"

namespace game {

void DebugOverlayMenu::DrawMenu(ImguiMenuPage& page, ImguiMenuController& controller) {
    if (submenu) {
        page.BeginWithInput(2);
        page.Label("Overlays");
        if (page.Button("Log a line")) {
            ++presses;
            OnScreenLogConsole::Log("Menu line " + std::to_string(presses));
        }
        if (page.BackButton("Back")) controller.Pop();
        return;
    }
    page.BeginWithInput(4);
    // An unset overlay reads as off; the short circuit keeps enabled() from being called through
    // an empty reference.
    bool fps = fpsOverlay && fpsOverlay->enabled();
    if (page.Toggle("Frame rate", fps, static_cast<bool>(fpsOverlay))) fpsOverlay->setEnabled(fps);
    bool log = logOverlay && logOverlay->enabled();
    if (page.Toggle("Log console", log, static_cast<bool>(logOverlay))) logOverlay->setEnabled(log);
    if (page.Button("More", static_cast<bool>(nextMenu))) controller.Push(nextMenu);
    if (page.BackButton("Clear log")) OnScreenLogConsole::Clear();
}

}  // namespace game
