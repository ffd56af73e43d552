#include "engine/animation/animation_clip.h"

#include <cmath>

#include "engine/core/type_registry.h"

namespace engine {
namespace {
struct WrapName {
    WrapMode mode;
    const char* name;
};
constexpr WrapName kWrapNames[] = {{WrapMode::Default, "Default"},
                                   {WrapMode::Once, "Once"},
                                   {WrapMode::Loop, "Loop"},
                                   {WrapMode::PingPong, "PingPong"},
                                   {WrapMode::ClampForever, "ClampForever"}};
}  // namespace

const char* WrapModeName(WrapMode mode) {
    for (const auto& w : kWrapNames)
        if (w.mode == mode) return w.name;
    return "Default";
}

bool ParseWrapMode(std::string_view text, WrapMode& mode) {
    for (const auto& w : kWrapNames)
        if (text == w.name) {
            mode = w.mode;
            return true;
        }
    if (text == "Clamp") {  // the original engine's other name for Once
        mode = WrapMode::Once;
        return true;
    }
    return false;
}

AnimationClip::AnimationClip(float length, WrapMode wrapMode) : wrapMode_(wrapMode) { setLength(length); }

void AnimationClip::setLength(float length) { length_ = std::isfinite(length) && length > 0 ? length : 0.0f; }

std::unique_ptr<Asset> AnimationClip::FromDefinition(const nlohmann::json& def) {
    for (auto& [key, value] : def.items())
        if (key != "type" && key != "length" && key != "wrapMode" && key != "loop")
            throw FieldError("unknown key '" + key + "' (an AnimationClip has length, wrapMode or loop)");
    if (!def.contains("length") || !def["length"].is_number())
        throw FieldError("an AnimationClip needs \"length\" in seconds");
    float length = def["length"].get<float>();
    if (!std::isfinite(length) || length < 0) throw FieldError("\"length\" must be 0 or more seconds");
    WrapMode mode = WrapMode::Default;
    if (def.contains("wrapMode")) {
        if (def.contains("loop")) throw FieldError("give either \"wrapMode\" or \"loop\", not both");
        if (!def["wrapMode"].is_string() || !ParseWrapMode(def["wrapMode"].get<std::string>(), mode))
            throw FieldError("\"wrapMode\" must be one of Default, Once, Loop, PingPong, ClampForever");
    } else if (def.contains("loop")) {
        if (!def["loop"].is_boolean()) throw FieldError("\"loop\" must be true or false");
        mode = def["loop"].get<bool>() ? WrapMode::Loop : WrapMode::Default;
    }
    return std::make_unique<AnimationClip>(length, mode);
}

}  // namespace engine
