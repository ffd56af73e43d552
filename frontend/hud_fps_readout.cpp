/*
 * Sums a rate for each running frame, takes the mean when the window runs out, and draws the
 * latest mean on GUI events. The window starts at zero, so the first running frame already yields
 * a value.
 */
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
    // The time step is scaled, so half speed at 60 fps gives 0.5 / (1/120) = 60.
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
    DrawCornerReadout(HudFpsTitle, FormatOne(HudFpsFormat, framesPerSecond), fontSize, kBoxWidth, kBoxBottomOffset,
                      kBoxPadding, rightMargin);
}

}  // namespace game
