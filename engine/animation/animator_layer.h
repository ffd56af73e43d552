#pragma once
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_transition.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"

namespace engine {

// One state of an Animator layer, as a scene describes it.
struct AnimatorState {
    std::string name;
    Ref<AnimationClip> clip;      // its length and loop flag; none: a motionless state of length 0
    float speed = 1.0f;
    std::string speedParameter;   // a float parameter that multiplies the speed; empty for none
    std::vector<AnimatorStateTransition> transitions;  // tried in order
};

// One Animator layer: its states, the one it starts in, and its blend weight.
struct AnimatorLayer {
    std::string name;
    float weight = 1.0f;
    std::vector<AnimatorState> states;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorStateTransition> anyStateTransitions;  // tried before the current state's own

    int FindState(std::string_view stateName) const;
    // Finds every transition's destination; throws FieldError naming one that is not a state here.
    void ResolveTransitions();
};

// Scene files give a state as the name of its AnimationClip asset ("Run"), or as
// {"name": "Run", "clip": "RunClip", "speed": 1.5, "speedParameter": "AnimRunSpeed",
//  "transitions": [...]} where "clip" defaults to the asset named "name" (null for a
// motionless state).
template <> struct FieldCodec<AnimatorState> {
    static Json Write(const AnimatorState& state, FieldWriter& w);
    static void Read(const Json& j, AnimatorState& state, FieldReader& r);
};

// {"name": "Base Layer", "weight": 1, "states": [...], "default": "Idle", "anyState": [transitions]}.
template <> struct FieldCodec<AnimatorLayer> {
    static Json Write(const AnimatorLayer& layer, FieldWriter& w);
    static void Read(const Json& j, AnimatorLayer& layer, FieldReader& r);
};

// As the original engine: the first layer is named "Base Layer" and weighs 1, later
// layers weigh 0 until the scene or the game says otherwise.
template <> struct FieldCodec<std::vector<AnimatorLayer>> {
    static Json Write(const std::vector<AnimatorLayer>& layers, FieldWriter& w);
    static void Read(const Json& j, std::vector<AnimatorLayer>& layers, FieldReader& r);
};

}  // namespace engine
