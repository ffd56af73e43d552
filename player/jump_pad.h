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
    // Along the character's own up axis: (0, 1.2, 0) times 11, 13.2 units a second.
    static constexpr float kLiftPerSecond = 1.2f * 11.0f;
    static constexpr float kGravityInside = 3.0f;
    static constexpr float kGravityAfter = 40.0f;

    engine::Ref<engine::GameObject> characterObject;
    bool inside = false;

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void Update() override;
    void OnTriggerExit(engine::Ref<engine::Collider> other) override;
};

}  // namespace game
