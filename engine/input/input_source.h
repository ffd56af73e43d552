#pragma once
#include "engine/input/input_event.h"

namespace engine {

// Where input comes from: the scripted file in headless runs, the window's devices on the desktop.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends, in time order, the events that are due by `realTime` and were not reported before.
    virtual void Poll(double realTime, InputEvents& out) = 0;
};

}  // namespace engine
