#pragma once
#include <string>

#include "engine/core/mono_behaviour.h"
#include "engine/math/vector2.h"
#include "engine/render/material.h"

namespace game {

// Scrolls one texture of one of the renderer's materials by a rate per second of game time.
// The offset keeps growing while the renderer is off, so the texture jumps when it comes back.
class UvScroller : public engine::MonoBehaviour {
public:
    int materialIndex = 0;
    engine::Vector2 rate{1.0f, 0.0f};
    std::string texturePropertyName{engine::Material::kMainTextureProperty};
    engine::Vector2 offset;

    void Update() override;
};

}  // namespace game
