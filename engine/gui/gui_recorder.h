#pragma once
#include <cstddef>
#include <vector>

#include "engine/gui/gui_draw_call.h"

namespace engine {

// The headless GUI back end: while recording is on (a fresh run turns it off), every draw call
// of a frame's repaint, up to kMaxCalls, in drawing order (higher depth first, then call
// order), kept until the next repaint. The window draws the same list.
class GuiRecorder {
public:
    static constexpr size_t kMaxCalls = 1 << 16;

    static const std::vector<GuiDrawCall>& LastFrame();
    static void SetRecording(bool on);
    // The GUI builds draw calls only while this holds.
    static bool recording();

    // --- used by the GUI ---
    static void BeginRepaint();
    static void Record(GuiDrawCall call);
    static void EndRepaint();
    static void Clear();
};

}  // namespace engine
