/*
 * Carries a choice from one trigger to others through the static currentChoice, which
 * OnTriggerEnter writes and Start reads. While it is still 0, Start leaves the target's material
 * alone.
 */
#include "levels/material_choice_trigger.h"

#include "common/tags.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace game {

void MaterialChoiceTrigger::Start() {
    // The recorded number counts here, not this instance's own choice: with 2 recorded, a trigger
    // whose choice is 3 still starts with its material2.
    if (currentChoice == 1) target->GetComponent<engine::Renderer>()->setMaterial(material1);
    else if (currentChoice == 2) target->GetComponent<engine::Renderer>()->setMaterial(material2);
    else if (currentChoice == 3) target->GetComponent<engine::Renderer>()->setMaterial(material3);
}

void MaterialChoiceTrigger::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (other->tag() != PlayerTag && other->tag() != PlayerTwoTag) return;
    GetComponent<engine::AudioSource>()->Play();
    if (choice == 1) {
        currentChoice = 1;
        target->GetComponent<engine::Renderer>()->setMaterial(material1);
    }
    if (choice == 2) {
        currentChoice = 2;
        target->GetComponent<engine::Renderer>()->setMaterial(material2);
    } else if (choice == 3) {
        currentChoice = 3;
        target->GetComponent<engine::Renderer>()->setMaterial(material3);
    }
}

}  // namespace game
