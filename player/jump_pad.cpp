#include "player/jump_pad.h"

#include "common/tags.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "player/player_move_controller.h"

namespace game {

namespace {
const engine::Vector3 kLiftDirection(0.0f, 1.2f, 0.0f);
constexpr float kLiftRate = 11.0f;  // times the direction: 13.2 units a second
constexpr float kGravityInside = 3.0f;
constexpr float kGravityAfter = 40.0f;
}  // namespace

void JumpPad::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (other->tag() == PlayerTag) inside = true;
}

void JumpPad::Update() {
    if (!inside) return;
    characterObject->transform().Translate(kLiftDirection * kLiftRate * engine::Time::deltaTime());
    characterObject->GetComponent<PlayerMoveController>()->gravity = kGravityInside;
}

void JumpPad::OnTriggerExit(engine::Ref<engine::Collider> other) {
    if (other->tag() != PlayerTag) return;
    characterObject->GetComponent<PlayerMoveController>()->gravity = kGravityAfter;
    inside = false;
}

}  // namespace game
