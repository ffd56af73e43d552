#pragma once
#include <string_view>
#include <vector>

#include "engine/core/layer_mask.h"
#include "engine/core/mono_behaviour.h"
#include "engine/math/vector3.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace game {

class PlayerMoveController;
class PlayerTwoMoveController;

// What the engine appends to the name of a renderer's own copy of a material.
inline constexpr std::string_view MaterialInstanceSuffix = " (Instance)";
static_assert(MaterialInstanceSuffix == engine::Material::kInstanceSuffix);

// Casts a ray straight down every frame and tells both characters whether the ground below
// wears one of the slippery materials. The ray passes through triggers, so standing on ice
// inside a zone volume still counts; a miss counts as not slippery.
class GroundMaterialDetector : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::Material>> slipperyMaterials;
    engine::Ref<PlayerMoveController> playerOneController;
    engine::Ref<PlayerTwoMoveController> playerTwoController;
    engine::Vector3 rayOffset;
    float rayLength = 0.0f;
    engine::LayerMask groundLayers;
    engine::RaycastHit lastHit;
    bool onSlipperyGround = false;
    engine::Ref<engine::Renderer> groundRenderer;  // kept after a miss

    void Update() override;
};

}  // namespace game
