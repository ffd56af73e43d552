#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a curve of a clip drives on the object it is bound to.
enum class ClipProperty {
    LocalPosition,     // 3 values
    LocalEulerAngles,  // 3 values, degrees; interpolated per angle, so a key pair can spin past 180
    LocalRotation,     // 4 values (x, y, z, w), normalised, interpolated by slerp
    LocalScale,        // 3 values
    Active,            // true/false: GameObject.SetActive
    RendererEnabled,   // true/false: the object's first Renderer
    MaterialColor,     // [r, g, b] or [r, g, b, a]: the colour of the first Renderer's own material
};
// The name a clip definition uses ("localPosition", "renderer.enabled"...).
const char* ClipPropertyName(ClipProperty property);
bool ParseClipProperty(std::string_view text, ClipProperty& property);
// How many floats a value of the property holds.
int ClipPropertyArity(ClipProperty property);
// Switches (active, enabled) step from key to key; the rest interpolate linearly.
bool IsSwitchProperty(ClipProperty property);

struct ClipKey {
    float time = 0.0f;
    float value[4] = {0, 0, 0, 0};  // a switch holds 0 or 1
};

// One keyed property of a clip, on the object at `path` below the animated one
// ("Door/Panel"; empty: the animated object itself).
struct ClipCurve {
    std::string path;
    ClipProperty property = ClipProperty::LocalPosition;
    std::vector<ClipKey> keys;  // strictly increasing times, at least one

    // The value at `time` (seconds into the clip): the first key's value before it,
    // the last key's after it.
    void Sample(float time, float out[4]) const;
    float lastKeyTime() const { return keys.empty() ? 0.0f : keys.back().time; }

    // {"path": "Door/Panel", "property": "localPosition", "keys": [{"time": 0, "value": [0, 0, 0]}, ...]};
    // throws FieldError naming the key and what is wrong with it.
    static ClipCurve FromDefinition(const nlohmann::json& def);
};

}  // namespace engine
