#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"

namespace engine {
class Collider;
}

namespace game {

class RespawnPositioner;

// The first time player one enters, becomes the positioner's current checkpoint and lights up:
// its marker ramps from black towards white over a second, its behaviour and shown object come
// on. Every later contact is ignored, so walking back does not make it current again.
class CheckpointTrigger : public engine::MonoBehaviour {
public:
    static constexpr float kColourRampTime = 1.0f;  // seconds from black towards white

    engine::Ref<RespawnPositioner> positioner;
    engine::Ref<engine::Transform> spawnPoint;
    bool reached = false;
    engine::Ref<engine::Renderer> markerRenderer;
    engine::Ref<engine::Behaviour> behaviour;
    engine::Ref<engine::GameObject> shownObject;

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    engine::Coroutine ColourRoutine();
};

}  // namespace game
