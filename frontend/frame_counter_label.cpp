#include "frontend/frame_counter_label.h"

#include <string>

#include "common/object_names.h"
#include "common/presentation_names.h"
#include "engine/core/screen.h"
#include "engine/gui/gui.h"

namespace game {

void FrameCounterLabel::Start() {
    rightMargin = static_cast<int>(static_cast<float>(engine::Screen::width()) * kRightMarginShare);
}

void FrameCounterLabel::Update() { ++frameCount; }

void FrameCounterLabel::OnGUI() {
    engine::GUISkin& skin = engine::GUI::skin();
    engine::GUIStyle& label = skin.GetStyle(LabelStyleName);
    label.fontSize = fontSize;
    label.alignment = engine::TextAnchor::LowerLeft;
    label.wordWrap = false;
    skin.box.alignment = engine::TextAnchor::UpperRight;
    const int w = engine::Screen::width(), h = engine::Screen::height();
    const engine::Rect rect(static_cast<float>(w - kBoxWidth), static_cast<float>(h - kBoxBottomOffset),
                            static_cast<float>(kBoxWidth - rightMargin), label.lineHeight() + kBoxPadding);
    engine::GUI::Box(rect, engine::GUIContent(FrameCounterTitle), skin.box);
    engine::GUI::Label(rect, engine::GUIContent(std::to_string(frameCount)), label);
}

}  // namespace game
