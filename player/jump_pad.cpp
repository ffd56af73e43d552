/*
 * Lifts characterObject while a PlayerTag collider is inside, moving its transform directly and
 * holding its controller's gravity at the inside value each frame.
 */
#include "player/jump_pad.h"

#include "common/tags.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "player/player_move_controller.h"

namespace game {

void JumpPad::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (other->tag() == PlayerTag) inside = true;
}

void JumpPad::Update() {
    if (!inside) return;
    characterObject->transform().Translate(engine::Vector3(0.0f, kLiftPerSecond * engine::Time::deltaTime(), 0.0f));
    characterObject->GetComponent<PlayerMoveController>()->gravity = kGravityInside;
}

void JumpPad::OnTriggerExit(engine::Ref<engine::Collider> other) {
    if (other->tag() != PlayerTag) return;
    // This writes a fixed value, not the gravity held before entry, so a differently tuned gravity
    // does not survive a visit.
    characterObject->GetComponent<PlayerMoveController>()->gravity = kGravityAfter;
    inside = false;
}

}  // namespace game
