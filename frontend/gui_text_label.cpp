/*
 * Draws the text by writing size, alignment and wrapping into the skin's style just before each
 * label call, whatever they were before.
 */
#include "frontend/gui_text_label.h"

#include "common/object_names.h"
#include "engine/gui/gui.h"

namespace game {

void GuiTextLabel::Draw(int fontSize, const engine::Rect& rect) {
    engine::GUIStyle& style = engine::GUI::skin().GetStyle(LabelStyleName);
    style.fontSize = fontSize;
    style.alignment = engine::TextAnchor::UpperLeft;
    style.wordWrap = false;
    engine::GUI::Label(rect, engine::GUIContent(text), style);
}

}  // namespace game
