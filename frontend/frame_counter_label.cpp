/*
 * Counts updates and hands the total to the shared corner readout for drawing.
 */
#include "frontend/frame_counter_label.h"

#include <string>

#include "common/object_names.h"
#include "common/presentation_names.h"
#include "engine/core/screen.h"
#include "engine/gui/gui.h"
#include "frontend/overlay_text.h"

namespace game {

void FrameCounterLabel::Start() {
    // Measured once, so a later resize keeps the old margin; a width of 1920 gives 96.
    rightMargin = static_cast<int>(static_cast<float>(engine::Screen::width()) * kRightMarginShare);
}

void FrameCounterLabel::Update() { ++frameCount; }

void FrameCounterLabel::OnGUI() {
    DrawCornerReadout(FrameCounterTitle, std::to_string(frameCount), fontSize, kBoxWidth, kBoxBottomOffset,
                      kBoxPadding, rightMargin);
}

}  // namespace game
