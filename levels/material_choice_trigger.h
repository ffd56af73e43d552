#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/render/material.h"

namespace game {

// Either player's entry plays the trigger's own sound and, for a choice of 1, 2 or 3, gives the
// target that material and records the choice for the whole run (never saved). Every instance
// that starts later, in any scene, gives its own target its own material of the recorded
// number. A choice outside 1..3 only plays the sound.
class MaterialChoiceTrigger : public engine::MonoBehaviour {
public:
    static inline int currentChoice = 0;

    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Material> material1;
    engine::Ref<engine::Material> material2;
    engine::Ref<engine::Material> material3;
    int choice = 0;

    void Start() override;
    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
};

}  // namespace game
