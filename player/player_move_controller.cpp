#include "player/player_move_controller.h"

#include "common/input_names.h"
#include "engine/core/time.h"

namespace game {

using engine::Mathf;
using engine::Time;
using engine::Vector3;

PlayerMoveController::PlayerMoveController() : CharacterMotion(PlayerOneInputId) {}

Vector3 PlayerMoveController::GroundVelocity() {
    // On slippery ground the move lags behind the controls, so the character glides.
    if (onSlipperyGround) {
        smoothedSpeed = Mathf::Lerp(smoothedSpeed, moveSpeed, Time::deltaTime());
        smoothedDirection = Vector3::Lerp(smoothedDirection, moveDirection, Time::deltaTime());
    } else {
        smoothedSpeed = moveSpeed;
        smoothedDirection = moveDirection;
    }
    return smoothedDirection * smoothedSpeed;
}

Vector3 PlayerMoveController::AirHeading(const Vector3&) const {
    // Facing follows the controls, not the glide.
    return moveDirection * moveSpeed + Vector3(0, verticalSpeed, 0) + inAirVelocity;
}

bool PlayerMoveController::ReleaseEndsRise() const { return !Input().GetButton(Jump); }

}  // namespace game
