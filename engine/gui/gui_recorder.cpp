/*
 * Gathers a repaint's draw calls in one list and publishes them, sorted, through another, so
 * LastFrame keeps showing the previous repaint until EndRepaint. The order is BeginRepaint,
 * Record, EndRepaint.
 */
#include "engine/gui/gui_recorder.h"

#include <algorithm>

namespace engine {
namespace {
struct Frames {
    std::vector<GuiDrawCall> building;
    std::vector<GuiDrawCall> last;
    bool recording = false;
};
Frames& F() {
    static Frames frames;
    return frames;
}
}  // namespace

const std::vector<GuiDrawCall>& GuiRecorder::LastFrame() { return F().last; }

void GuiRecorder::BeginRepaint() { F().building.clear(); }

void GuiRecorder::SetRecording(bool on) { F().recording = on; }
bool GuiRecorder::recording() { return F().recording; }

void GuiRecorder::Record(GuiDrawCall call) {
    auto& f = F();
    if (f.recording && f.building.size() < kMaxCalls) f.building.push_back(std::move(call));
}

void GuiRecorder::EndRepaint() {
    auto& f = F();
    // Stability keeps call order within a depth: depths 0, 5, 0 become 5, then both zeros as
    // called.
    std::stable_sort(f.building.begin(), f.building.end(),
                     [](const GuiDrawCall& a, const GuiDrawCall& b) { return a.depth > b.depth; });
    f.last.swap(f.building);
    f.building.clear();
}

void GuiRecorder::Clear() {
    F().building.clear();
    F().last.clear();
    F().recording = false;
}

}  // namespace engine
