#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace game {

// A door that is solid while player one stands in its trigger and opens when the player leaves:
// the door's collider goes off, the holder's two behaviours are switched off and the switch-off
// clip plays. Entering again makes it solid again, nothing more.
class DoorTrigger : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> holder;
    engine::Ref<engine::GameObject> animatedObject;
    engine::Ref<engine::GameObject> door;
    bool opened = false;

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void OnTriggerExit(engine::Ref<engine::Collider> other) override;
};

}  // namespace game
