#pragma once
#include <string>
#include <vector>

#include "engine/core/type_registry.h"

namespace engine {

// How a condition tests its parameter (values as the original engine numbers them).
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };
const char* ConditionModeName(AnimatorConditionMode mode);

// If/IfNot test a bool (If also a trigger); Greater/Less compare a float or an int
// with the threshold; Equals/NotEqual compare an int (or a float) with it.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

// A way out of a state (or, on a layer's any-state list, out of whichever state is
// current). It fires when all its conditions hold and, with an exit time, once the
// state has played that far: a looping state with an exit time below 1 offers it
// once per pass, as its normalised time crosses n + exitTime; otherwise from the
// exit time on. The triggers among its conditions are consumed when it fires.
// It then blends into the destination over `duration` seconds (0: at once), which
// starts at `offset` (normalised). A layer takes no other transition while blending.
struct AnimatorStateTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    float offset = 0.0f;
    bool canTransitionToSelf = true;  // any-state transitions only: may re-enter the current state
    int destinationIndex = -1;        // in the layer's states, found when the layer is set
};

// {"parameter": "Open", "mode": "If"} or {"parameter": "Speed", "mode": "Greater", "threshold": 0.5}.
template <> struct FieldCodec<AnimatorCondition> {
    static Json Write(const AnimatorCondition& c, FieldWriter& w);
    static void Read(const Json& j, AnimatorCondition& c, FieldReader& r);
};

// {"to": "Open", "conditions": [...], "exitTime": 0.9, "duration": 0.25, "offset": 0,
//  "canTransitionToSelf": false}; a transition needs conditions or an exit time.
template <> struct FieldCodec<AnimatorStateTransition> {
    static Json Write(const AnimatorStateTransition& t, FieldWriter& w);
    static void Read(const Json& j, AnimatorStateTransition& t, FieldReader& r);
};

}  // namespace engine
