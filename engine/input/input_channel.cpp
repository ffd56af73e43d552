/*
 * Sets a channel's value and records at most one press or release edge between two BeginFrame
 * calls.
 */
#include "engine/input/input_channel.h"

namespace engine {

void InputChannel::BeginFrame() {
    down_ = false;
    up_ = false;
    changedThisFrame_ = false;
}

bool InputChannel::TrySet(float value) {
    bool pressed = value != 0.0f;
    // Going from 0.5 to 1 is no edge, so it is accepted.
    if (pressed != held()) {
        if (changedThisFrame_) return false;
        changedThisFrame_ = true;
        (pressed ? down_ : up_) = true;
    }
    value_ = value;
    return true;
}

}  // namespace engine
