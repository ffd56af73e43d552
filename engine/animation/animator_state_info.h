#pragma once
#include <string>
#include <string_view>

namespace engine {

// A snapshot of one Animator layer's state, as GetCurrentAnimatorStateInfo returns it.
struct AnimatorStateInfo {
    // Seconds one pass of the state takes at its own speed (clip length / |state speed|).
    float length = 0.0f;
    // Passes done: seconds into the clip / clip length; keeps growing past 1.
    float normalizedTime = 0.0f;
    float speed = 1.0f;            // the state's own speed
    float speedMultiplier = 1.0f;  // from the state's speed parameter, 1 without one
    bool loop = false;
    int shortNameHash = 0;  // Animator::StringToHash(name)
    int fullPathHash = 0;   // Animator::StringToHash("Layer.State")
    std::string name;       // empty when the layer has no state
    std::string fullPath;   // "Base Layer.Idle"

    // The state's name or its full path "Layer.State".
    bool IsName(std::string_view text) const { return !name.empty() && (text == name || text == fullPath); }
};

}  // namespace engine
