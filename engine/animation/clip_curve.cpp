/*
 * Turns JSON curve definitions into checked keyframe curves and evaluates them at a given time.
 * One table ties each property to its JSON name and its number of floats, and both parsing and
 * sampling look things up there. FromDefinition settles the property before it reads the keys,
 * because the property decides what shape a key's value must have. Sample then leans on what was
 * checked at load: strictly increasing times and normalised rotations.
 */
#include "engine/animation/clip_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/type_registry.h"
#include "engine/math/quaternion.h"

namespace engine {
namespace {
struct PropertyName {
    ClipProperty property;
    const char* name;
    int arity;
};
// A property without a row here could not be parsed, and the lookups below would give it the name
// "?" and an arity of 1, so a new enumerator needs its row too.
constexpr PropertyName kProperties[] = {
    {ClipProperty::LocalPosition, "localPosition", 3},   {ClipProperty::LocalEulerAngles, "localEulerAngles", 3},
    {ClipProperty::LocalRotation, "localRotation", 4},   {ClipProperty::LocalScale, "localScale", 3},
    {ClipProperty::Active, "active", 1},                 {ClipProperty::RendererEnabled, "renderer.enabled", 1},
    {ClipProperty::MaterialColor, "renderer.material.color", 4},
};

std::string PropertyList() {
    std::string all;
    for (const auto& p : kProperties) all += (all.empty() ? "" : ", ") + std::string(p.name);
    return all;
}

// Reads one key and throws FieldError on the first thing wrong. The messages leave out which key
// it was, since FromDefinition catches them and puts the index in front.
ClipKey ReadKey(const Json& j, ClipProperty property) {
    if (!j.is_object()) throw FieldError("expected {\"time\": seconds, \"value\": ...}");
    for (auto& [key, v] : j.items())
        if (key != "time" && key != "value") throw FieldError("unknown key '" + key + "' (a key has time and value)");
    // The contains test has to come first: on a const Json, operator[] with a missing key is
    // undefined, not an error that could be caught.
    if (!j.contains("time") || !j["time"].is_number()) throw FieldError("needs \"time\" in seconds");
    ClipKey k;
    k.time = j["time"].get<float>();
    if (!std::isfinite(k.time) || k.time < 0) throw FieldError("the time must be a finite number of seconds, 0 or more");
    if (!j.contains("value")) throw FieldError("needs a \"value\"");
    const Json& v = j["value"];
    if (IsSwitchProperty(property)) {
        if (!v.is_boolean()) throw FieldError(std::string("a ") + ClipPropertyName(property) + " value is true or false");
        // A switch uses only the first slot and the other three keep their 0.
        k.value[0] = v.get<bool>() ? 1.0f : 0.0f;
        return k;
    }
    const int arity = ClipPropertyArity(property);
    const bool color = property == ClipProperty::MaterialColor;
    const char* shape = color ? "[r, g, b] or [r, g, b, a]"
                        : arity == 4 ? "[x, y, z, w]"
                                     : "[x, y, z]";
    // A colour has arity 4 but may also come with three numbers; every other property must match
    // its arity exactly.
    if (!v.is_array() || (v.size() != static_cast<size_t>(arity) && !(color && v.size() == 3)))
        throw FieldError(std::string("a ") + ClipPropertyName(property) + " value is " + shape);
    // Alpha is set to opaque before the loop, so a fourth number overwrites it and a missing one
    // leaves it: [1, 0.5, 0] is stored as (1, 0.5, 0, 1).
    if (color) k.value[3] = 1.0f;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) throw FieldError(std::string("a ") + ClipPropertyName(property) + " value is " + shape);
        k.value[i] = v[i].get<float>();
        // Tested after the conversion, because a finite JSON number such as 1e39 is too large for
        // a float.
        if (!std::isfinite(k.value[i])) throw FieldError("the value must be finite");
    }
    if (property == ClipProperty::LocalRotation) {
        Quaternion q(k.value[0], k.value[1], k.value[2], k.value[3]);
        // The dot product is the squared length, so this turns away lengths below about 1e-6,
        // which have no usable direction to normalise. Other lengths are accepted: (0, 0, 0, 2)
        // becomes (0, 0, 0, 1).
        if (Quaternion::Dot(q, q) < 1e-12f) throw FieldError("a rotation key must not be the zero quaternion");
        q.Normalize();
        k.value[0] = q.x, k.value[1] = q.y, k.value[2] = q.z, k.value[3] = q.w;
    }
    return k;
}
}  // namespace

const char* ClipPropertyName(ClipProperty property) {
    for (const auto& p : kProperties)
        if (p.property == property) return p.name;
    return "?";
}

bool ParseClipProperty(std::string_view text, ClipProperty& property) {
    for (const auto& p : kProperties)
        if (text == p.name) {
            property = p.property;
            return true;
        }
    return false;
}

int ClipPropertyArity(ClipProperty property) {
    for (const auto& p : kProperties)
        if (p.property == property) return p.arity;
    return 1;
}

bool IsSwitchProperty(ClipProperty property) {
    return property == ClipProperty::Active || property == ClipProperty::RendererEnabled;
}

// Fills all four slots of `out` whatever the arity, with zeros when there are no keys. The binary
// search needs the keys sorted by time.
void ClipCurve::Sample(float time, float out[4]) const {
    const int n = ClipPropertyArity(property);
    if (keys.empty()) {
        for (int i = 0; i < 4; ++i) out[i] = 0.0f;
        return;
    }
    // The first key after `time`.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const ClipKey& k) { return t < k.time; });
    // Outside the keyed range the nearest end key holds, and a switch holds the last key reached.
    // With switch keys at 0 and 2, time 1.9 gives the first and time 2 the second, because
    // upper_bound passes over a key at exactly `time`.
    if (after == keys.begin() || after == keys.end() || IsSwitchProperty(property)) {
        const ClipKey& k = after == keys.begin() ? keys.front() : *(after - 1);
        for (int i = 0; i < 4; ++i) out[i] = k.value[i];
        return;
    }
    const ClipKey& a = *(after - 1);
    const ClipKey& b = *after;
    // Strictly increasing times keep the divisor above zero. Between keys at 1 and 3, time 1.5
    // gives u = 0.25.
    const float u = (time - a.time) / (b.time - a.time);
    if (property == ClipProperty::LocalRotation) {
        Quaternion q = Quaternion::Slerp(Quaternion(a.value[0], a.value[1], a.value[2], a.value[3]),
                                         Quaternion(b.value[0], b.value[1], b.value[2], b.value[3]), u);
        out[0] = q.x, out[1] = q.y, out[2] = q.z, out[3] = q.w;
        return;
    }
    // Slots past the arity are copied from the earlier key, where ReadKey left them 0.
    for (int i = 0; i < 4; ++i) out[i] = i < n ? a.value[i] + (b.value[i] - a.value[i]) * u : a.value[i];
}

// Builds a whole curve or throws FieldError; unknown keys are refused, so a misspelt one is
// reported and not silently dropped.
ClipCurve ClipCurve::FromDefinition(const Json& def) {
    if (!def.is_object()) throw FieldError("expected {\"path\", \"property\", \"keys\"}");
    for (auto& [key, v] : def.items())
        if (key != "path" && key != "property" && key != "keys")
            throw FieldError("unknown key '" + key + "' (a curve has path, property and keys)");
    ClipCurve curve;
    if (def.contains("path")) {
        if (!def["path"].is_string()) throw FieldError("\"path\" must be a string like \"Door/Panel\"");
        curve.path = def["path"].get<std::string>();
        // Refuses "/Door", "Door/" and "Door//Panel". An empty or absent path passes.
        if (!curve.path.empty() && (curve.path.front() == '/' || curve.path.back() == '/' ||
                                    curve.path.find("//") != std::string::npos))
            throw FieldError("path '" + curve.path + "' has an empty name in it");
    }
    if (!def.contains("property") || !def["property"].is_string())
        throw FieldError("needs a \"property\" (one of " + PropertyList() + ")");
    const std::string name = def["property"].get<std::string>();
    if (!ParseClipProperty(name, curve.property))
        throw FieldError("unknown property '" + name + "' (one of " + PropertyList() + ")");
    if (!def.contains("keys") || !def["keys"].is_array() || def["keys"].empty())
        throw FieldError("needs a list of \"keys\", at least one");
    const Json& keys = def["keys"];
    for (size_t i = 0; i < keys.size(); ++i) {
        try {
            curve.keys.push_back(ReadKey(keys[i], curve.property));
        } catch (const FieldError& e) {
            throw FieldError("key " + std::to_string(i) + ": " + e.what());
        }
        // Equal times are refused as well, since Sample divides by the gap between neighbours. The
        // comparison is between floats, so 0.1 and 0.1000000001 count as the same time.
        if (i > 0 && !(curve.keys[i].time > curve.keys[i - 1].time))
            throw FieldError("key " + std::to_string(i) + ": time " + Json(curve.keys[i].time).dump() +
                             " is not after the previous key's " + Json(curve.keys[i - 1].time).dump() +
                             " (keys go in increasing time)");
    }
    return curve;
}

}  // namespace engine
