/*
 * Turns player one's entries and exits into enabled flags on behaviours or prop colliders.
 * SwitchTrigger1 and SwitchTrigger2 mirror each other over the same pair of fields.
 * ClipColliderSwitch does the player check and plays the clip, and leaves the choice of colliders
 * to SwitchOn and SwitchOff in its subclasses.
 */
#include "levels/switch_triggers.h"

#include "common/tags.h"
#include "engine/animation/animation.h"
#include "levels/prop_collider.h"

namespace game {

namespace {
bool IsPlayerOne(const engine::Ref<engine::Collider>& other) { return other->tag() == PlayerTag; }

// Works on the object's PropCollider component, so each collider field that a switch uses must
// name an object that carries one.
void SetCollider(const engine::Ref<engine::GameObject>& object, bool on) {
    object->GetComponent<PropCollider>()->setEnabled(on);
}
}  // namespace

void SwitchTrigger1::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (!IsPlayerOne(other)) return;
    // Only a record that the trigger fired; no code here tests it, so later entries act again.
    used = true;
    secondBehaviour->setEnabled(false);
    firstBehaviour->setEnabled(true);
}

void SwitchTrigger2::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (!IsPlayerOne(other)) return;
    used = true;
    firstBehaviour->setEnabled(false);
    secondBehaviour->setEnabled(true);
}

void ClipColliderSwitch::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (!IsPlayerOne(other)) return;
    animatedObject->GetComponent<engine::Animation>()->Play(clipName);
    SwitchOn();
}

// The clip is left alone on exit; only the colliders change.
void ClipColliderSwitch::OnTriggerExit(engine::Ref<engine::Collider> other) {
    if (IsPlayerOne(other)) SwitchOff();
}

void SwitchTrigger3::SwitchOn() { SetCollider(colliderObject1, true); }
void SwitchTrigger3::SwitchOff() {
    SetCollider(colliderObject4, false);
    SetCollider(colliderObject2, false);
}

void SwitchTrigger4::SwitchOn() {
    SetCollider(colliderObject1, true);
    SetCollider(colliderObject2, true);
    SetCollider(colliderObject3, true);
}
void SwitchTrigger4::SwitchOff() { SetCollider(colliderObject4, false); }

void SwitchTrigger5::SwitchOff() {
    SetCollider(colliderObject4, false);
    SetCollider(colliderObject2, false);
}

void SwitchTrigger6::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (IsPlayerOne(other)) SetCollider(colliderObject, true);
}

}  // namespace game
