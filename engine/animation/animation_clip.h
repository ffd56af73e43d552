#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_curve.h"
#include "engine/core/object.h"

namespace engine {

// What a clip does when it reaches its end (values as the original engine numbers them).
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };
const char* WrapModeName(WrapMode mode);
// False when the text names no wrap mode.
bool ParseWrapMode(std::string_view text, WrapMode& mode);

// An animation clip: its length, how it wraps, and keyed curves over objects below
// the animated one. Animator states and legacy Animation states sample the curves
// every frame; a clip without curves is a length only.
class AnimationClip : public Asset {
public:
    AnimationClip() = default;
    explicit AnimationClip(float length, WrapMode wrapMode = WrapMode::Default);
    AnimationClip(std::vector<ClipCurve> curves, WrapMode wrapMode);
    std::string_view AssetKind() const override { return "AnimationClip"; }

    float length() const { return length_; }
    void setLength(float length);
    WrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(WrapMode mode) { wrapMode_ = mode; }
    bool isLooping() const { return wrapMode_ == WrapMode::Loop || wrapMode_ == WrapMode::PingPong; }

    const std::vector<ClipCurve>& curves() const { return curves_; }
    // Adds a curve; the length grows to its last key.
    void AddCurve(ClipCurve curve);

    // Where in a clip of `length` seconds a playback `time` seconds in samples:
    // Loop repeats, PingPong runs back and forth, every other mode holds the ends.
    static float WrapTime(double time, float length, WrapMode mode);

    // An assets.json definition: {"type": "AnimationClip", "wrapMode": "Loop" (or
    // "loop": true), "length": seconds, "curves": [ClipCurve definitions]}. The length
    // is the last key's time unless "length" says more; a clip without curves needs
    // "length". Throws FieldError naming the curve and key for a bad one.
    static std::unique_ptr<Asset> FromDefinition(const nlohmann::json& def);

private:
    float length_ = 0.0f;
    WrapMode wrapMode_ = WrapMode::Default;
    std::vector<ClipCurve> curves_;
};

}  // namespace engine
