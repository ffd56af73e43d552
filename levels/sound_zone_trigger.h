#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace game {

// A sound that plays while player one is inside; player two neither starts nor stops it.
class SoundZoneTrigger : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> soundObject;

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void OnTriggerExit(engine::Ref<engine::Collider> other) override;
};

}  // namespace game
