#pragma once

namespace engine {

// One named input, button or axis alike: a value that counts as pressed while it is not 0,
// with the frame's press and release edges.
class InputChannel {
public:
    float value() const { return value_; }
    bool held() const { return value_ != 0.0f; }
    bool down() const { return down_; }
    bool up() const { return up_; }

    // Start of a frame: last frame's edges are gone.
    void BeginFrame();
    // Sets the value. Refuses (returns false, changes nothing) a second press or release in the
    // same frame, which the caller keeps for the next frame so that no edge is ever lost.
    bool TrySet(float value);

private:
    float value_ = 0.0f;
    bool down_ = false;
    bool up_ = false;
    bool changedThisFrame_ = false;
};

}  // namespace engine
