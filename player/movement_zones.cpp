/*
 * Retunes a character's controller, plays a sound or drops an effect when a collider with the
 * right tag enters or leaves a zone. The handlers test the tag of the collider that arrives but
 * write to the controller on characterObject, so the scene must wire both to the same character.
 * Visits are not counted: with two overlapping slow zones, leaving one writes the exit speeds, 4
 * for walking, even while the character still stands in the other.
 */
#include "player/movement_zones.h"

#include "common/tags.h"
#include "engine/audio/audio_source.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "player/player_move_controller.h"
#include "player/player_two_move_controller.h"

namespace game {

namespace {

bool Tagged(const engine::Ref<engine::Collider>& other, const char* tag) { return other->tag() == tag; }

// The two players' controllers are separate classes, so the caller names the one to fetch. The
// character must be set and carry a C, because the result is dereferenced at once.
template <class C>
C& ControllerOf(const engine::Ref<engine::GameObject>& character) {
    return *character->GetComponent<C>();
}

// Both slow zones write all six values, one controller fetch per field.
void Apply(const engine::Ref<engine::GameObject>& character, const SlowZoneTuning& values) {
    ControllerOf<PlayerMoveController>(character).walkSpeed = values.walkSpeed;
    ControllerOf<PlayerMoveController>(character).trotSpeed = values.trotSpeed;
    ControllerOf<PlayerMoveController>(character).runSpeed = values.runSpeed;
    ControllerOf<PlayerMoveController>(character).walkAnimationSpeedLimit = values.walkAnimationSpeedLimit;
    ControllerOf<PlayerMoveController>(character).trotAnimationSpeedLimit = values.trotAnimationSpeedLimit;
    ControllerOf<PlayerMoveController>(character).runAnimationSpeedLimit = values.runAnimationSpeedLimit;
}

// The tuning type picks this overload and with it player two's controller. The animation speed
// limits are not written, so they keep their values while the speeds change.
void Apply(const engine::Ref<engine::GameObject>& character, const LowGravityZoneTuning& values) {
    ControllerOf<PlayerTwoMoveController>(character).walkSpeed = values.walkSpeed;
    ControllerOf<PlayerTwoMoveController>(character).trotSpeed = values.trotSpeed;
    ControllerOf<PlayerTwoMoveController>(character).runSpeed = values.runSpeed;
    ControllerOf<PlayerTwoMoveController>(character).gravity = values.gravity;
}

}  // namespace

void EffectZone::CloneEffect(float offsetY) {
    // The offset is added on the world's y axis and the clone gets no rotation, so a tilted zone
    // does not tilt the effect: a zone at y 2 puts its exit effect at 1.65.
    engine::Object::Instantiate(effectPrefab, transform().position() + engine::Vector3(0, offsetY, 0),
                                engine::Quaternion::identity());
}

void EffectZone::PlaySound() { soundObject->GetComponent<engine::AudioSource>()->Play(); }

void SlowZoneWithEffect::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (!Tagged(other, SlowZoneTag)) return;
    Apply(characterObject, SlowZoneEnterValues);
    CloneEffect();
    PlaySound();
}

void SlowZoneWithEffect::OnTriggerExit(engine::Ref<engine::Collider> other) {
    if (!Tagged(other, SlowZoneTag)) return;
    Apply(characterObject, SlowZoneExitValues);
    PlaySound();
    CloneEffect(ExitEffectOffsetY);
}

void SlowZone::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (Tagged(other, SlowZoneTag)) Apply(characterObject, SlowZoneEnterValues);
}

void SlowZone::OnTriggerExit(engine::Ref<engine::Collider> other) {
    if (Tagged(other, SlowZoneTag)) Apply(characterObject, SlowZoneExitValues);
}

void EffectTrigger::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (!Tagged(other, EffectZoneTag)) return;
    CloneEffect();
    PlaySound();
}

// Listens for the same tag as player one's slow zones; the zone's class, not the visitor, decides
// that player two's controller is written.
void SlowLowGravityZone::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (Tagged(other, SlowZoneTag)) Apply(characterObject, LowGravityZoneEnterValues);
}

void SlowLowGravityZone::OnTriggerExit(engine::Ref<engine::Collider> other) {
    if (Tagged(other, SlowZoneTag)) Apply(characterObject, LowGravityZoneExitValues);
}

// Writes speedSmoothing only. The glide in PlayerMoveController::GroundVelocity depends on
// onSlipperyGround, which this zone leaves alone.
void SlipperyZone::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (Tagged(other, SlipperyZoneTag))
        ControllerOf<PlayerMoveController>(characterObject).speedSmoothing = SlipperyZoneEnterSmoothing;
}

void SlipperyZone::OnTriggerExit(engine::Ref<engine::Collider> other) {
    if (Tagged(other, SlipperyZoneTag))
        ControllerOf<PlayerMoveController>(characterObject).speedSmoothing = SlipperyZoneExitSmoothing;
}

void PlayerTwoSlipperyZone::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (Tagged(other, SlipperyZoneTag))
        ControllerOf<PlayerTwoMoveController>(characterObject).speedSmoothing = SlipperyZoneEnterSmoothing;
}

void PlayerTwoSlipperyZone::OnTriggerExit(engine::Ref<engine::Collider> other) {
    if (Tagged(other, SlipperyZoneTag))
        ControllerOf<PlayerTwoMoveController>(characterObject).speedSmoothing = SlipperyZoneExitSmoothing;
}

}  // namespace game
