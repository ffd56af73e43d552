#pragma once
#include <vector>

#include "engine/gui/gui_draw_call.h"

namespace engine {

// The headless GUI back end: every draw call of a frame's repaint, in drawing order (higher
// depth first, then call order), kept until the next repaint. The window draws the same list.
class GuiRecorder {
public:
    static const std::vector<GuiDrawCall>& LastFrame();

    // --- used by the GUI ---
    static void BeginRepaint();
    static void Record(GuiDrawCall call);
    static void EndRepaint();
    static void Clear();
};

}  // namespace engine
