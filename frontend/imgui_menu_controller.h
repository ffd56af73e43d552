#pragma once
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/mono_behaviour.h"
#include "engine/math/rect.h"
#include "frontend/imgui_menu_page.h"
#include "frontend/imgui_menu_provider.h"

namespace game {

// Places a text menu on screen and lets the menu on top of its stack draw into the page on every
// GUI event. Submenus are pushed and popped; the first menu stays at the bottom.
class ImguiMenuController : public engine::MonoBehaviour {
public:
    static constexpr int kDefaultFontSize = 16;

    std::vector<engine::Ref<engine::Component>> providers;  // the stack; the last is on top
    std::optional<ImguiMenuPage> page;
    int fontSize = kDefaultFontSize;
    engine::Rect menuRectangle;
    float marginPercent = 0.0f;
    int topPercent = 0;
    int leftPercent = 0;
    int widthPercent = 0;
    engine::Ref<engine::Component> firstProvider;  // must draw a menu
    bool joystickButtons = true;

    void Start() override;
    void OnGUI() override;
    void ClearStack();
    void Push(engine::Ref<engine::Component> provider);
    void Pop();

    // The menu's area on a screen of this size, as Start computes it.
    engine::Rect Layout(int screenWidth, int screenHeight) const;
};

}  // namespace game
