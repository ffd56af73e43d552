#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace engine {

// What a clip does when it reaches its end (values as the original engine numbers them).
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };
const char* WrapModeName(WrapMode mode);
// False when the text names no wrap mode.
bool ParseWrapMode(std::string_view text, WrapMode& mode);

// An animation clip: the headless engine samples no curves, so a clip is its
// length and how it wraps. Animator states and legacy Animation states use both.
class AnimationClip : public Asset {
public:
    AnimationClip() = default;
    explicit AnimationClip(float length, WrapMode wrapMode = WrapMode::Default);
    std::string_view AssetKind() const override { return "AnimationClip"; }

    float length() const { return length_; }
    void setLength(float length);
    WrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(WrapMode mode) { wrapMode_ = mode; }
    bool isLooping() const { return wrapMode_ == WrapMode::Loop || wrapMode_ == WrapMode::PingPong; }

    // An assets.json definition: {"type": "AnimationClip", "length": seconds,
    // "wrapMode": "Loop"} or {"loop": true}; throws FieldError for a bad one.
    static std::unique_ptr<Asset> FromDefinition(const nlohmann::json& def);

private:
    float length_ = 0.0f;
    WrapMode wrapMode_ = WrapMode::Default;
};

}  // namespace engine
