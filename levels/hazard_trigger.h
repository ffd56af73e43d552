#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace game {

// On every entry of either player: tells the message target about the hazard's own renderer
// (its material fader fades the hazard out and switches it off), shows a renderer, plays the
// particles when there are any, and a sound. Without a message target nothing is shown.
class HazardTrigger : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> revealedObject;
    engine::Ref<engine::GameObject> soundObject;
    engine::Ref<engine::GameObject> particlesObject;

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
};

}  // namespace game
