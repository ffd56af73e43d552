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

template <class C>
C& ControllerOf(const engine::Ref<engine::GameObject>& character) {
    return *character->GetComponent<C>();
}

// The speeds and animation limits of both slow zones.
void SlowDown(const engine::Ref<engine::GameObject>& character) {
    ControllerOf<PlayerMoveController>(character).walkSpeed = 2.0f;
    ControllerOf<PlayerMoveController>(character).trotSpeed = 2.0f;
    ControllerOf<PlayerMoveController>(character).runSpeed = 4.0f;
    ControllerOf<PlayerMoveController>(character).walkAnimationSpeedLimit = 0.5f;
    ControllerOf<PlayerMoveController>(character).trotAnimationSpeedLimit = 0.5f;
    ControllerOf<PlayerMoveController>(character).runAnimationSpeedLimit = 1.0f;
}

void SpeedUp(const engine::Ref<engine::GameObject>& character) {
    ControllerOf<PlayerMoveController>(character).walkSpeed = 4.0f;
    ControllerOf<PlayerMoveController>(character).trotSpeed = 5.0f;
    ControllerOf<PlayerMoveController>(character).runSpeed = 8.0f;
    ControllerOf<PlayerMoveController>(character).walkAnimationSpeedLimit = 1.5f;
    ControllerOf<PlayerMoveController>(character).trotAnimationSpeedLimit = 1.0f;
    ControllerOf<PlayerMoveController>(character).runAnimationSpeedLimit = 2.0f;
}

}  // namespace

void EffectZone::CloneEffect(float offsetY) {
    engine::Object::Instantiate(effectPrefab, transform().position() + engine::Vector3(0, offsetY, 0),
                                engine::Quaternion::identity());
}

void EffectZone::PlaySound() { soundObject->GetComponent<engine::AudioSource>()->Play(); }

void SlowZoneWithEffect::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (!Tagged(other, SlowZoneTag)) return;
    SlowDown(characterObject);
    CloneEffect();
    PlaySound();
}

void SlowZoneWithEffect::OnTriggerExit(engine::Ref<engine::Collider> other) {
    if (!Tagged(other, SlowZoneTag)) return;
    SpeedUp(characterObject);
    PlaySound();
    CloneEffect(-0.35f);
}

void SlowZone::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (Tagged(other, SlowZoneTag)) SlowDown(characterObject);
}

void SlowZone::OnTriggerExit(engine::Ref<engine::Collider> other) {
    if (Tagged(other, SlowZoneTag)) SpeedUp(characterObject);
}

void EffectTrigger::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (!Tagged(other, EffectZoneTag)) return;
    CloneEffect();
    PlaySound();
}

void SlowLowGravityZone::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (!Tagged(other, SlowZoneTag)) return;
    ControllerOf<PlayerTwoMoveController>(characterObject).walkSpeed = 2.0f;
    ControllerOf<PlayerTwoMoveController>(characterObject).trotSpeed = 2.0f;
    ControllerOf<PlayerTwoMoveController>(characterObject).runSpeed = 4.0f;
    ControllerOf<PlayerTwoMoveController>(characterObject).gravity = 20.0f;
}

void SlowLowGravityZone::OnTriggerExit(engine::Ref<engine::Collider> other) {
    if (!Tagged(other, SlowZoneTag)) return;
    ControllerOf<PlayerTwoMoveController>(characterObject).walkSpeed = 4.0f;
    ControllerOf<PlayerTwoMoveController>(characterObject).trotSpeed = 5.0f;
    ControllerOf<PlayerTwoMoveController>(characterObject).runSpeed = 8.0f;
    ControllerOf<PlayerTwoMoveController>(characterObject).gravity = 40.0f;
}

void SlipperyZone::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (Tagged(other, SlipperyZoneTag)) ControllerOf<PlayerMoveController>(characterObject).speedSmoothing = 2.0f;
}

void SlipperyZone::OnTriggerExit(engine::Ref<engine::Collider> other) {
    if (Tagged(other, SlipperyZoneTag)) ControllerOf<PlayerMoveController>(characterObject).speedSmoothing = 9.0f;
}

void PlayerTwoSlipperyZone::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (Tagged(other, SlipperyZoneTag)) ControllerOf<PlayerTwoMoveController>(characterObject).speedSmoothing = 2.0f;
}

void PlayerTwoSlipperyZone::OnTriggerExit(engine::Ref<engine::Collider> other) {
    if (Tagged(other, SlipperyZoneTag)) ControllerOf<PlayerTwoMoveController>(characterObject).speedSmoothing = 9.0f;
}

}  // namespace game
