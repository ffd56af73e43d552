/*
 * Converts Animator parameters to scene JSON and back. The type decides which of the value fields
 * is written or filled, with Bool and Trigger sharing the boolean one. The type names are spelled
 * out once for writing and once for reading, and the two sets must agree for a saved parameter to
 * load again.
 */
#include "engine/animation/animator_parameter.h"

namespace engine {

// The switch has no default case, so compilers can warn when an enumerator is added without a
// name. A value outside the enumeration comes out as "Float".
const char* ParameterTypeName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float: return "Float";
        case AnimatorControllerParameterType::Int: return "Int";
        case AnimatorControllerParameterType::Bool: return "Bool";
        case AnimatorControllerParameterType::Trigger: return "Trigger";
    }
    return "Float";
}

Json FieldCodec<AnimatorParameter>::Write(const AnimatorParameter& p, FieldWriter&) {
    Json j = {{"name", p.name}, {"type", ParameterTypeName(p.type)}};
    switch (p.type) {
        case AnimatorControllerParameterType::Float: j["value"] = p.floatValue; break;
        case AnimatorControllerParameterType::Int: j["value"] = p.intValue; break;
        // Covers Bool and Trigger; a trigger that is set when the scene is written is set again
        // after loading.
        default: j["value"] = p.boolValue; break;
    }
    return j;
}

void FieldCodec<AnimatorParameter>::Read(const Json& j, AnimatorParameter& p, FieldReader& r) {
    if (!j.is_object() || !j.contains("name"))
        throw FieldError("expected {\"name\", \"type\", \"value\"}");
    for (auto& [key, value] : j.items())
        if (key != "name" && key != "type" && key != "value")
            throw FieldError("unknown key '" + key + "' in a parameter");
    // Filled locally and moved out at the end, so a throw leaves `p` as it was and missing keys
    // give a Float of 0.
    AnimatorParameter out;
    FieldCodec<std::string>::Read(j["name"], out.name, r);
    if (j.contains("type")) {
        std::string type;
        FieldCodec<std::string>::Read(j["type"], type, r);
        if (type == "Float") out.type = AnimatorControllerParameterType::Float;
        else if (type == "Int") out.type = AnimatorControllerParameterType::Int;
        else if (type == "Bool") out.type = AnimatorControllerParameterType::Bool;
        else if (type == "Trigger") out.type = AnimatorControllerParameterType::Trigger;
        else throw FieldError("parameter type '" + type + "' is not Float, Int, Bool or Trigger");
    }
    // Must follow the type: the same 1 goes to floatValue for a Float and to intValue for an Int.
    if (j.contains("value")) {
        const Json& v = j["value"];
        switch (out.type) {
            case AnimatorControllerParameterType::Float: FieldCodec<float>::Read(v, out.floatValue, r); break;
            case AnimatorControllerParameterType::Int: FieldCodec<int>::Read(v, out.intValue, r); break;
            default: FieldCodec<bool>::Read(v, out.boolValue, r); break;
        }
    }
    p = std::move(out);
}

}  // namespace engine
