/*
 * Answers a player's touch in a fixed order: the message first, then the reveal, the particles and
 * the sound.
 */
#include "levels/hazard_trigger.h"

#include "common/messages.h"
#include "common/tags.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"

namespace game {

void HazardTrigger::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (other->tag() != PlayerTag && other->tag() != PlayerTwoTag) return;
    auto messageTarget = engine::GameObject::FindGameObjectWithTag(MessageTargetTag);
    auto ownRenderer = GetComponent<engine::Renderer>();
    messageTarget->SendMessage(RendererNotice, ownRenderer, engine::SendMessageOptions::RequireReceiver);
    revealedObject->GetComponent<engine::Renderer>()->setEnabled(true);
    // Only the component is optional: particlesObject itself must be set, since it is used to look
    // the component up before anything is tested.
    if (auto particles = particlesObject->GetComponent<engine::ParticleSystem>()) particles->Play();
    soundObject->GetComponent<engine::AudioSource>()->Play();
}

}  // namespace game
