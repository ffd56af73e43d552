#pragma once
#include "engine/core/component.h"
#include "engine/core/mono_behaviour.h"
#include "frontend/imgui_menu_provider.h"

namespace game {

// The debug scene's menu: switches the overlays on and off, writes a line to the log console,
// and opens a second menu (another DebugOverlayMenu with `submenu` set) that leaves with Back.
class DebugOverlayMenu : public engine::MonoBehaviour, public ImguiMenuProvider {
public:
    bool submenu = false;
    engine::Ref<engine::Behaviour> fpsOverlay;
    engine::Ref<engine::Behaviour> logOverlay;
    engine::Ref<engine::Component> nextMenu;
    int presses = 0;

    void DrawMenu(ImguiMenuPage& page, ImguiMenuController& controller) override;
};

}  // namespace game
