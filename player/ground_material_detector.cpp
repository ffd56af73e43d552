/*
 * Turns one downward raycast per frame into a slippery flag and pushes it to both movement
 * controllers.
 */
#include "player/ground_material_detector.h"

#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "player/player_move_controller.h"
#include "player/player_two_move_controller.h"

namespace game {

void GroundMaterialDetector::Update() {
    // Cleared first, so a miss, a collider without a Renderer or an unlisted material all end as
    // false, while one match is enough.
    onSlipperyGround = false;
    // The offset is added in world axes, so it does not turn with this object.
    const engine::Vector3 origin = transform().position() + rayOffset;
    if (engine::Physics::Raycast(origin, -engine::Vector3::up(), lastHit, rayLength, groundLayers,
                                 engine::QueryTriggerInteraction::Ignore)) {
        if (auto renderer = lastHit.collider->gameObject().GetComponent<engine::Renderer>()) {
            groundRenderer = renderer;
            // Reading the renderer's material gives its own copy, whose name carries the suffix.
            for (const auto& material : slipperyMaterials)
                if (material->name() + std::string(MaterialInstanceSuffix) == groundRenderer->material()->name())
                    onSlipperyGround = true;
        }
    }
    // Written every frame, false included, so the flag drops once the ray leaves the slippery
    // surface.
    if (playerOneController) playerOneController->onSlipperyGround = onSlipperyGround;
    if (playerTwoController) playerTwoController->onSlipperyGround = onSlipperyGround;
}

}  // namespace game
