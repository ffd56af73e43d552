#include "frontend/hud_fps_readout.h"

#include "common/object_names.h"
#include "common/presentation_names.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "frontend/overlay_text.h"

namespace game {

void HudFpsReadout::Start() {
    rightMargin = static_cast<int>(static_cast<float>(engine::Screen::width()) * kRightMarginShare);
}

void HudFpsReadout::Update() {
    const float dt = engine::Time::deltaTime();
    if (dt == 0.0f) return;
    timeLeft -= dt;
    accumulated += engine::Time::timeScale() / dt;
    ++frames;
    if (timeLeft <= 0.0f) {
        framesPerSecond = accumulated / static_cast<float>(frames);
        timeLeft = interval;
        accumulated = 0.0f;
        frames = 0;
    }
}

void HudFpsReadout::OnGUI() {
    engine::GUISkin& skin = engine::GUI::skin();
    engine::GUIStyle& label = skin.GetStyle(LabelStyleName);
    label.fontSize = fontSize;
    label.alignment = engine::TextAnchor::LowerLeft;
    label.wordWrap = false;
    skin.box.alignment = engine::TextAnchor::UpperRight;
    const int w = engine::Screen::width(), h = engine::Screen::height();
    const engine::Rect rect(static_cast<float>(w - kBoxWidth), static_cast<float>(h - kBoxBottomOffset),
                            static_cast<float>(kBoxWidth - rightMargin), label.lineHeight() + kBoxPadding);
    engine::GUI::Box(rect, engine::GUIContent(HudFpsTitle), skin.box);
    engine::GUI::Label(rect, engine::GUIContent(FormatOne(HudFpsFormat, framesPerSecond)), label);
}

}  // namespace game
