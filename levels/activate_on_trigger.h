#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace game {

// Player one's entry switches an object on.
class ActivateOnTrigger : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> activatedObject;

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
};

}  // namespace game
