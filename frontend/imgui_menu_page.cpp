/*
 * Lays out a vertical menu in immediate mode: a provider begins the page with its item count, then
 * calls the items in order. Each item draws at the cursor, moves it down and compares its index
 * with the highlight, so the order of calls is what ties a key press to an item. Input is read
 * once per pass into the confirm and back flags, and the item that answers a flag clears it. The
 * time of the last key input is shared by all pages, so a press in one menu also holds back the
 * next.
 */
#include "frontend/imgui_menu_page.h"

#include "common/input_names.h"
#include "common/object_names.h"
#include "common/presentation_names.h"
#include "engine/core/time.h"
#include "engine/gui/event.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"

namespace game {

using engine::GUI;
using engine::GUIStyle;
using engine::TextAnchor;

ImguiMenuPage::ImguiMenuPage(int size, ImguiMenuController* owner, const engine::Rect& rect)
    : itemRect(rect), fontSize(size), controller(owner) {}

void ImguiMenuPage::Begin(int count) {
    itemCount = count;
    engine::GUISkin& skin = GUI::skin();
    auto copy = [&](const char* styleName, int size, TextAnchor alignment, bool emphasised) {
        // The style is copied by value, so the changes below stay in the page and leave the skin
        // as it was.
        GUIStyle style = skin.GetStyle(styleName);
        style.fontSize = size;
        style.alignment = alignment;
        if (emphasised) style.fontStyle = engine::FontStyle::BoldAndItalic;
        return style;
    };
    const int big = fontSize + kHighlightGrowth;
    buttonStyle = copy(ButtonStyleName, fontSize, TextAnchor::MiddleCenter, false);
    highlightedButtonStyle = copy(ButtonStyleName, big, TextAnchor::MiddleCenter, true);
    toggleOffStyle = copy(LabelStyleName, fontSize, TextAnchor::MiddleLeft, false);
    toggleOffStyle.normal.textColor = engine::Color::black();
    toggleOffHighlightedStyle = copy(LabelStyleName, big, TextAnchor::MiddleLeft, true);
    toggleOffHighlightedStyle.normal.textColor = engine::Color::black();
    toggleOnStyle = copy(LabelStyleName, fontSize, TextAnchor::MiddleLeft, false);
    toggleOnHighlightedStyle = copy(LabelStyleName, big, TextAnchor::MiddleLeft, true);
    // The height given with the rectangle is replaced here; only its x, y and width place the
    // menu.
    itemRect.height = static_cast<float>(buttonStyle.fontSize + kItemPadding);
    spacing = kSpacing;
    cursorY = static_cast<int>(itemRect.y);
    itemIndex = 0;
}

// BeginWithInput needs the controller: defined with it.

void ImguiMenuPage::HandleInput(bool joystickButtons) {
    // Real time keeps the menu usable while the game's time scale is 0. The gate also stops one
    // press from acting again on a later GUI event of the same frame, and makes a held axis repeat
    // at the gate's pace.
    const double elapsedMs = (engine::Time::realtimeAsDouble() - lastInputTime) * 1000.0;
    const bool open = elapsedMs > kInputGateMs;
    // A flag that no item answered is dropped here, so a press lasts for one pass only.
    confirm = false;
    back = false;
    if (open && engine::Input::GetButtonDown(MenuSubmitButton)) {
        ResetInputTimer();
        confirm = true;
        return;
    }
    if (open && engine::Input::GetButtonDown(MenuCancelButton)) {
        ResetInputTimer();
        back = true;
        return;
    }
    const float v = engine::Input::GetAxis(MoveVertical);
    const bool up = v >= kAxisThreshold || (joystickButtons && engine::Input::GetKeyDown(kUpJoystickButton));
    const bool down =
        v <= -kAxisThreshold || (joystickButtons && engine::Input::GetKeyDown(kDownJoystickButton));
    // The gate was read once above, so down and up together both act and the highlight ends where
    // it was, provided it was within the item count.
    if (open && down) {
        Next();
        ResetInputTimer();
    }
    if (open && up) {
        Previous();
        ResetInputTimer();
    }
}

// Negative values become 0 and values past the end are ignored: with 4 items, 3 is taken and 4
// changes nothing. Before the first Begin has set a count, 0 may be ignored too.
void ImguiMenuPage::SetHighlight(int value) {
    if (value < 0) highlight = 0;
    else if (value < itemCount) highlight = value;
}

void ImguiMenuPage::Next() {
    if (itemCount <= 0) return;
    // Wraps at the end: with 4 items, 3 goes to 0. A highlight left over from a longer menu also
    // lands on 0.
    highlight = highlight + 1 >= itemCount ? 0 : highlight + 1;
}

void ImguiMenuPage::Previous() {
    if (itemCount <= 0) return;
    highlight = highlight - 1 < 0 ? itemCount - 1 : highlight - 1;
}

engine::Rect ImguiMenuPage::CurrentRect() const {
    return engine::Rect(itemRect.x, static_cast<float>(cursorY), itemRect.width, itemRect.height);
}

// With no current event the answer is false, so a key press is then used up without activating
// anything.
bool ImguiMenuPage::IsLayoutEvent() {
    const engine::Event* e = engine::Event::current();
    return e && e->type() == engine::EventType::Layout;
}

void ImguiMenuPage::ResetInputTimer() { lastInputTime = engine::Time::realtimeAsDouble(); }

bool ImguiMenuPage::DrawItem(const std::string& text, const GUIStyle& style, bool enabled) {
    GUI::setEnabled(enabled);
    // The rectangle is taken before the cursor moves, and the box behind a highlighted item
    // reaches one pixel past it on each side.
    const engine::Rect rect = CurrentRect();
    if (Highlighted())
        GUI::Box(engine::Rect(rect.x - 1, rect.y - 1, rect.width + 2, rect.height + 2), engine::GUIContent(""));
    const bool clicked = GUI::Button(rect, engine::GUIContent(text), style);
    cursorY += static_cast<int>(itemRect.height + static_cast<float>(spacing));
    return clicked;
}

bool ImguiMenuPage::Button(const std::string& text, bool enabled) { return ButtonItem(text, enabled, false); }

bool ImguiMenuPage::BackButton(const std::string& text, bool enabled) { return ButtonItem(text, enabled, true); }

// A click wins over the keys, and confirm wins over back. The index goes up once whatever the
// outcome, disabled items included, so they still take a place in the highlight order.
bool ImguiMenuPage::ButtonItem(const std::string& text, bool enabled, bool answersBack) {
    const bool highlighted = Highlighted();
    bool result = false;
    if (DrawItem(text, highlighted ? highlightedButtonStyle : buttonStyle, enabled)) {
        highlight = itemIndex;
        result = true;
    } else if (confirm && enabled && highlighted) {
        // A key press activates the item during the layout event only, but the flag is cleared in
        // either case, so no later item can answer the same press.
        result = IsLayoutEvent();
        confirm = false;
    } else if (answersBack && enabled && back) {
        // Cancel activates the back button wherever the highlight is.
        result = IsLayoutEvent();
        back = false;
    }
    ++itemIndex;
    return result;
}

bool ImguiMenuPage::Toggle(const std::string& text, bool& value, bool enabled) {
    const bool highlighted = Highlighted();
    // Style and prefix come from the value before this pass changes it, so a flip shows from the
    // next pass on.
    const GUIStyle& style = value ? (highlighted ? toggleOnHighlightedStyle : toggleOnStyle)
                                  : (highlighted ? toggleOffHighlightedStyle : toggleOffStyle);
    const std::string label = std::string(value ? ToggleOnPrefix : ToggleOffPrefix) + text;
    if (DrawItem(label, style, enabled)) {
        highlight = itemIndex;
        // Each way out of the toggle raises the index exactly once; missing it would shift the
        // highlight of all items after it.
        ++itemIndex;
        value = !value;
        return true;
    }
    if (confirm && enabled && highlighted) {
        confirm = false;
        ++itemIndex;
        if (!IsLayoutEvent()) return false;
        value = !value;
        return true;
    }
    ++itemIndex;
    return false;
}

// Labels leave the item index alone, so they can't be highlighted and must not be included in the
// count given to Begin. They move the cursor by font size plus spacing, without the padding that
// items add.
void ImguiMenuPage::Label(const std::string& text, bool enabled) {
    GUI::setEnabled(enabled);
    GUI::Label(CurrentRect(), engine::GUIContent(text), GUI::skin().GetStyle(LabelStyleName));
    cursorY += buttonStyle.fontSize + spacing;
}

}  // namespace game

namespace engine {

// An empty page is written as null. The last input time is static, so every page written carries
// the same shared value, and the link to the controller is not part of the output.
Json FieldCodec<std::optional<game::ImguiMenuPage>>::Write(const std::optional<game::ImguiMenuPage>& page,
                                                           FieldWriter& w) {
    if (!page) return nullptr;
    const game::ImguiMenuPage& p = *page;
    return Json{{"itemRect", FieldCodec<Rect>::Write(p.itemRect, w)},
                {"spacing", p.spacing},
                {"cursorY", p.cursorY},
                {"buttonStyle", FieldCodec<GUIStyle>::Write(p.buttonStyle, w)},
                {"highlightedButtonStyle", FieldCodec<GUIStyle>::Write(p.highlightedButtonStyle, w)},
                {"toggleOffStyle", FieldCodec<GUIStyle>::Write(p.toggleOffStyle, w)},
                {"toggleOffHighlightedStyle", FieldCodec<GUIStyle>::Write(p.toggleOffHighlightedStyle, w)},
                {"toggleOnStyle", FieldCodec<GUIStyle>::Write(p.toggleOnStyle, w)},
                {"toggleOnHighlightedStyle", FieldCodec<GUIStyle>::Write(p.toggleOnHighlightedStyle, w)},
                {"highlight", p.highlight},
                {"confirm", p.confirm},
                {"back", p.back},
                {"itemCount", p.itemCount},
                {"fontSize", p.fontSize},
                {"itemIndex", p.itemIndex},
                {"lastInputTime", game::ImguiMenuPage::lastInputTime}};
}

}  // namespace engine
