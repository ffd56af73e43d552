#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/object.h"

namespace engine {

// A sound. The headless engine decodes nothing: a clip is its length in seconds.
class AudioClip : public Asset {
public:
    AudioClip() = default;
    explicit AudioClip(float length);
    std::string_view AssetKind() const override { return "AudioClip"; }

    float length() const { return length_; }
    void setLength(float length);

    // An assets.json definition: {"type": "AudioClip", "length": seconds}; throws FieldError.
    static std::unique_ptr<Asset> FromDefinition(const nlohmann::json& def);

private:
    float length_ = 0.0f;
};

}  // namespace engine
