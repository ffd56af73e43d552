#pragma once
#include <optional>
#include <string>

#include "engine/core/type_registry.h"
#include "engine/gui/gui_style.h"
#include "engine/input/key_code.h"
#include "engine/math/rect.h"

namespace game {

class ImguiMenuController;

// One drawing pass of a text menu: items top to bottom, one of them highlighted, moved with the
// vertical axis (or joystick buttons 12 and 13) and activated with the submit and cancel
// buttons. Menu input passes a 150 ms gate on the engine's real-time clock, shared by every
// page, so a held stick repeats at that pace and a paused game's menu still answers.
class ImguiMenuPage {
public:
    static constexpr double kInputGateMs = 150.0;
    static constexpr float kAxisThreshold = 0.99f;
    static constexpr int kSpacing = 8;
    static constexpr int kItemPadding = 16;   // item height = button font size + this
    static constexpr int kHighlightGrowth = 8;  // the highlighted item's text is this much larger
    static constexpr engine::KeyCode kUpJoystickButton = engine::KeyCode::JoystickButton12;
    static constexpr engine::KeyCode kDownJoystickButton = engine::KeyCode::JoystickButton13;

    engine::Rect itemRect;
    int spacing = kSpacing;
    int cursorY = 0;
    engine::GUIStyle buttonStyle;
    engine::GUIStyle highlightedButtonStyle;
    engine::GUIStyle toggleOffStyle;
    engine::GUIStyle toggleOffHighlightedStyle;
    engine::GUIStyle toggleOnStyle;
    engine::GUIStyle toggleOnHighlightedStyle;
    int highlight = 0;
    bool confirm = false;
    bool back = false;
    int itemCount = 0;
    int fontSize = 16;
    int itemIndex = 0;
    ImguiMenuController* controller = nullptr;

    // Real time in seconds of the last accepted menu input; shared by all pages.
    static constexpr double kNoInputYet = -1.0e9;
    static inline double lastInputTime = kNoInputYet;

    ImguiMenuPage(int fontSize, ImguiMenuController* controller, const engine::Rect& rect);

    void Begin(int itemCount);
    void BeginWithInput(int itemCount);
    void HandleInput(bool joystickButtons);

    int Highlight() const { return highlight; }
    // 0 to item count - 1; a negative value gives 0, a larger one is ignored.
    void SetHighlight(int value);
    void Next();
    void Previous();

    bool Button(const std::string& text, bool enabled = true);
    bool BackButton(const std::string& text, bool enabled = true);
    bool Toggle(const std::string& text, bool& value, bool enabled = true);
    void Label(const std::string& text, bool enabled = true);

    engine::Rect CurrentRect() const;
    static bool IsLayoutEvent();
    static void ResetInputTimer();

private:
    // Draws the next selectable item; true when the pointer clicked it.
    bool DrawItem(const std::string& text, const engine::GUIStyle& style, bool enabled);
    // A button item; the back button also answers Cancel wherever the highlight is.
    bool ButtonItem(const std::string& text, bool enabled, bool answersBack);
    bool Highlighted() const { return highlight == itemIndex; }
};

}  // namespace game

namespace engine {
// The page's state in the dump; it is built at Start, so a scene can only leave it empty (null).
template <> struct FieldCodec<std::optional<game::ImguiMenuPage>> {
    static Json Write(const std::optional<game::ImguiMenuPage>& p, FieldWriter& w);
    static void Read(const Json& j, std::optional<game::ImguiMenuPage>&, FieldReader&) {
        if (!j.is_null()) throw FieldError("the page is built at Start; leave it null");
    }
};
}  // namespace engine
