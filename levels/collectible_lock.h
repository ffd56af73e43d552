#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/render/material.h"

namespace game {

// Once the collectible total reaches the threshold (10 is met by 10), switches the target's
// collider on and gives its renderer the material, every frame from then on; it never undoes it.
class CollectibleLock : public engine::MonoBehaviour {
public:
    int threshold = 0;
    int total = 0;  // the total read in the last frame
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Material> material;

    void Update() override;
};

}  // namespace game
