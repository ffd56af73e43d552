#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace engine {
class Collider;
}

namespace game {

// Lifts player one along its own up axis for as long as it stays in the pad's trigger, with
// gravity softened meanwhile; leaving sets a gravity twice the default, so the fall is quick.
class JumpPad : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> characterObject;
    bool inside = false;

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void Update() override;
    void OnTriggerExit(engine::Ref<engine::Collider> other) override;
};

}  // namespace game
