#pragma once
#include "engine/core/runtime.h"

namespace engine {

// The canvas UI's part of the frame. It runs in the input phase, right after the input system
// has polled (systems run in the order added, and the input system is added first), so that
// every Update of the frame already sees the layout and the selection that this frame's input
// produced, and buttons' click lists run before the game's Update:
//   1 root canvases are laid out over the screen;
//   2 the current event system runs its input module (navigation, submit, cancel).
class UiSystem : public EngineSystem {
public:
    static UiSystem& Instance();
    void PollInput(double realTime) override;
    // Selectables on an object that goes inactive forget the pointer: it can reach them again
    // only with a fresh enter.
    void OnActiveChanged(GameObject* object) override;
};

}  // namespace engine
