/*
 * Provides two triggers that, when a PlayerTag collider enters, destroy one object, show another
 * and play a sound; the second also activates a further object.
 */
#include "levels/destroy_reveal_triggers.h"

#include "common/tags.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace game {

void DestroyRevealTrigger::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (other->tag() != PlayerTag) return;
    engine::Object::Destroy(destroyedObject);
    // Only the renderer is switched on, so the revealed object has to be active already to become
    // visible.
    revealedObject->GetComponent<engine::Renderer>()->setEnabled(true);
    soundObject->GetComponent<engine::AudioSource>()->Play();
}

void DestroyRevealActivateTrigger::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (other->tag() != PlayerTag) return;
    engine::Object::Destroy(destroyedObject);
    revealedObject->GetComponent<engine::Renderer>()->setEnabled(true);
    activatedObject->SetActive(true);
    soundObject->GetComponent<engine::AudioSource>()->Play();
}

}  // namespace game
