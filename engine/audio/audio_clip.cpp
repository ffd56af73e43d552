/*
 * Holds a sound's length and builds clips from JSON definitions.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>

#include "engine/core/type_registry.h"

namespace engine {

AudioClip::AudioClip(float length) { setLength(length); }

// Negative, infinite and NaN lengths all become 0 here, whereas FromDefinition throws for them.
void AudioClip::setLength(float length) { length_ = std::isfinite(length) && length > 0 ? length : 0.0f; }

std::unique_ptr<Asset> AudioClip::FromDefinition(const nlohmann::json& def) {
    // "type" is let through without a look at its value.
    for (auto& [key, value] : def.items())
        if (key != "type" && key != "length")
            throw FieldError("unknown key '" + key + "' (an AudioClip has only a length)");
    if (!def.contains("length") || !def["length"].is_number())
        throw FieldError("an AudioClip needs \"length\" in seconds");
    float length = def["length"].get<float>();
    if (!std::isfinite(length) || length < 0) throw FieldError("\"length\" must be 0 or more seconds");
    return std::make_unique<AudioClip>(length);
}

}  // namespace engine
