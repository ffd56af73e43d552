#pragma once
#include "engine/core/mono_behaviour.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace game {

// Follows the collectible total every frame: while it is above required (10 needs 11), the
// collider is on and the renderer has the material; otherwise the collider is off again, but the
// material stays.
class CollectibleGate : public engine::MonoBehaviour {
public:
    int required = 0;
    engine::Ref<engine::Material> material;  // may be empty
    engine::Ref<engine::Renderer> renderer;  // the gate object's own when not set
    engine::Ref<engine::Collider> collider;  // the gate object's own when not set

    void Start() override;
    void Update() override;
};

}  // namespace game
