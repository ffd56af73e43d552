/*
 * Counts updates until a window of game time has run out, then shows that count.
 */
#include "frontend/fps_label.h"

#include "common/presentation_names.h"
#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "frontend/overlay_text.h"

namespace game {

void FpsLabel::Start() {
    style.fontSize = kFontSize;
    style.normal.textColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
}

void FpsLabel::Update() {
    timer -= engine::Time::deltaTime();
    ++frames;
    // The timer starts at 0, so the first update closes a window at once and shows 1.
    if (timer <= 0.0f) {
        framesPerSecond = static_cast<float>(frames);
        timer = kWindow;
        frames = 0;
    }
}

void FpsLabel::OnGUI() {
    engine::GUI::Label(engine::Rect(0, 0, 30, 30), engine::GUIContent(FpsLabelPrefix + NumberText(framesPerSecond)),
                       style);
}

}  // namespace game
