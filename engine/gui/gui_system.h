#pragma once
#include "engine/core/runtime.h"
#include "engine/gui/event.h"

namespace engine {

// The GUI's part of the frame, in the rendering phase (after LateUpdate): OnGUI runs on every
// active and enabled behaviour that has it, once per GUI event, with Event::current() set:
// a layout event, then each input event that GuiInput queued since the last frame, then a
// repaint, whose draw calls become GuiRecorder::LastFrame(). An input event that a control
// uses is not passed to later behaviours. A press that no control released is dropped at the
// release, so no control stays pressed.
// The pointer of the engine's input reaches the GUI here too: in the input phase, this frame's
// pointer moves, presses and releases are queued as GUI events, in order, at the same points
// in GUI coordinates (y flipped with the screen height).
class GuiSystem : public EngineSystem {
public:
    static GuiSystem& Instance();
    void PollInput(double realTime) override;
    void Render() override;
    void Reset() override;

    // One GUI event through every OnGUI (the frame does this; tests may too).
    void RunEvent(Event& event);
};

}  // namespace engine
