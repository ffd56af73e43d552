#pragma once
#include <string>

#include "engine/core/type_registry.h"

namespace engine {

// Values as the original engine numbers them.
enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
const char* ParameterTypeName(AnimatorControllerParameterType type);

// One named Animator parameter; a trigger keeps its flag in boolValue.
struct AnimatorParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float floatValue = 0.0f;
    int intValue = 0;
    bool boolValue = false;
};

// {"name": "AnimRunSpeed", "type": "Float", "value": 1.0}; "type" is Float, Int,
// Bool or Trigger (default Float), "value" is optional.
template <> struct FieldCodec<AnimatorParameter> {
    static Json Write(const AnimatorParameter& p, FieldWriter& w);
    static void Read(const Json& j, AnimatorParameter& p, FieldReader& r);
};

}  // namespace engine
