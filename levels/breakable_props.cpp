/*
 * Runs the break of a prop in two stages. An entering collider with an accepted tag starts the
 * clip and the variant's side effects and sets broken; Update then counts up to breakDelay and
 * calls the variant's Complete. The variants share the base class helpers and differ in which ones
 * they call and in what order.
 */
#include "levels/breakable_props.h"

#include "common/messages.h"
#include "common/tags.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "levels/prop_collider.h"
#include "levels/toggled_behaviours.h"

namespace game {

namespace {
// Does nothing for an unset reference or an object without a particle system, which is what lets
// the particle objects stay empty.
void PlayParticlesOf(const engine::Ref<engine::GameObject>& object) {
    if (!object) return;
    if (auto particles = object->GetComponent<engine::ParticleSystem>()) particles->Play();
}
}  // namespace

void BreakableProp::Update() {
    if (!broken) return;
    // The timer is not reset by a further strike, so a second one at 0.5 s still leaves only 0.3 s
    // of the default 0.8 s delay.
    breakTimer += engine::Time::deltaTime();
    if (breakTimer < breakDelay) return;
    Complete();
}

// Accepts InteractTag only, even for BreakableProp5, whose entry also takes PlayerTag, so a player
// leaving that prop replays nothing. It sets broken as well, so an exit alone is enough to start
// the countdown.
void BreakableProp::RepeatBreak(engine::Ref<engine::Collider> other) {
    if (other->tag() != InteractTag) return;
    PlayBreakAnimation();
    if (RepeatsParticles()) PlayBreakParticles();
    broken = true;
}

// BreakClip is virtual, which is how BreakableProp4 gets its own clip on entry and on a repeat
// without overriding either path.
void BreakableProp::PlayBreakAnimation() { brokenObject->GetComponent<engine::Animation>()->Play(BreakClip()); }
void BreakableProp::PlayBreakParticles() { PlayParticlesOf(breakParticlesObject); }
void BreakableProp::PlayAfterBreakParticles() { PlayParticlesOf(afterBreakParticlesObject); }
void BreakableProp::DeactivateBrokenObject() { brokenObject->SetActive(false); }

void BreakableProp::RequestImpact(const engine::Ref<engine::Collider>& other) {
    engine::GameObject::FindGameObjectWithTag(MessageTargetTag)
        ->SendMessage(Spawn, other->transform().position(), engine::SendMessageOptions::RequireReceiver);
}

// Only the PropCollider component is disabled. The object itself stays active, so callers can
// switch the collider off first and still play a sound from the same object.
void BreakableProp::SwitchOffCollider(const engine::Ref<engine::GameObject>& object) {
    object->GetComponent<PropCollider>()->setEnabled(false);
}

void BreakableProp::PlaySound(const engine::Ref<engine::GameObject>& object) {
    object->GetComponent<engine::AudioSource>()->Play();
}

// animation, break particles, Spawn, collider off, sound, broken
void BreakableProp1::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (other->tag() != InteractTag) return;
    PlayBreakAnimation();
    PlayBreakParticles();
    RequestImpact(other);
    SwitchOffCollider(colliderObject);
    PlaySound(colliderObject);
    broken = true;
}

void BreakableProp1::Complete() {
    DeactivateBrokenObject();
    PlayAfterBreakParticles();
}

// animation, collider off, sound, Spawn, broken
void BreakableProp2::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (other->tag() != InteractTag) return;
    PlayBreakAnimation();
    SwitchOffCollider(colliderObject);
    PlaySound(colliderObject);
    RequestImpact(other);
    broken = true;
}

// Destroying what is already gone does nothing, so the repeats are harmless.
void BreakableProp2::Complete() { engine::Object::Destroy(brokenObject); }

// second collider off, ToggledBehaviourA off, animation, Spawn, break particles, collider off, sound, broken
void BreakableProp3::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (other->tag() != InteractTag) return;
    SwitchOffCollider(secondColliderObject);
    behaviourObject->GetComponent<ToggledBehaviourA>()->setEnabled(false);
    PlayBreakAnimation();
    RequestImpact(other);
    PlayBreakParticles();
    SwitchOffCollider(colliderObject);
    PlaySound(colliderObject);
    broken = true;
}

void BreakableProp3::Complete() {
    DeactivateBrokenObject();
    PlayAfterBreakParticles();
}

// animation B, break particles, Spawn, sound of the broken object, broken
void BreakableProp4::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (other->tag() != InteractTag) return;
    PlayBreakAnimation();
    PlayBreakParticles();
    RequestImpact(other);
    // This variant has no colliderObject, so the AudioSource has to sit on the broken object, the
    // one that Complete later deactivates.
    PlaySound(brokenObject);
    broken = true;
}

void BreakableProp4::Complete() {
    DeactivateBrokenObject();
    PlayAfterBreakParticles();
}

// animation, collider off, sound, broken
void BreakableProp5::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (other->tag() != InteractTag && other->tag() != PlayerTag) return;
    PlayBreakAnimation();
    SwitchOffCollider(colliderObject);
    PlaySound(colliderObject);
    broken = true;
}

void BreakableProp5::Complete() { DeactivateBrokenObject(); }

}  // namespace game
