#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace engine {
class Collider;
}

namespace game {

// A level exit: an Interact collider that enters switches on the fade-in of the fade object
// and plays the sound; the target scene loads once the delay has passed, on every frame
// until the switch.
class LevelExitTrigger : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> soundObject;
    engine::Ref<engine::GameObject> fadeObject;  // carries an AlphaRampUp
    int targetScene = 0;
    bool triggered = false;
    float delay = 2.0f;
    float elapsed = 0.0f;
    bool leaveFadeOff = false;

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void Update() override;
};

// Two exit types that scenes place under their own names; they behave alike.
class LevelExitTrigger1 : public LevelExitTrigger {};
class LevelExitTrigger2 : public LevelExitTrigger {};

}  // namespace game
