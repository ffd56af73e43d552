#pragma once
#include <memory>

#include "engine/input/input_source.h"
#include "engine/input/input_state.h"

namespace engine {

// The one input state of the run and the sources that feed it. The frame loop polls once a frame,
// after time advances and before physics.
class InputSystem {
public:
    // Collects what every source has due by `realTime` and applies it (see InputState::Step).
    static void Poll(double realTime);
    // For tests: a fresh state (see InputState::Reset) and no sources.
    static void Reset();

    static InputSource* AddSource(std::unique_ptr<InputSource> source);
    static void RemoveSource(InputSource* source);

    static InputState& state();
};

}  // namespace engine
