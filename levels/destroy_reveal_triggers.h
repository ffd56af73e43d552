#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace game {

// Player one's entry removes one object and shows another's renderer, with a sound. A destroyed
// object that is already gone is no error (destroying nothing does nothing), so a second entry
// reveals and plays again.
class DestroyRevealTrigger : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> destroyedObject;
    engine::Ref<engine::GameObject> revealedObject;
    engine::Ref<engine::GameObject> soundObject;

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
};

// The same, and switches a third object on before the sound.
class DestroyRevealActivateTrigger : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> destroyedObject;
    engine::Ref<engine::GameObject> revealedObject;
    engine::Ref<engine::GameObject> activatedObject;
    engine::Ref<engine::GameObject> soundObject;

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
};

}  // namespace game
