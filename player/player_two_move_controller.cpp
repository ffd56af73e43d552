#include "player/player_two_move_controller.h"

#include "common/input_names.h"

namespace game {

using engine::Vector3;

PlayerTwoMoveController::PlayerTwoMoveController() : CharacterMotion(PlayerTwoInputId) {}

Vector3 PlayerTwoMoveController::GroundVelocity() { return moveDirection * moveSpeed; }

Vector3 PlayerTwoMoveController::AirHeading(const Vector3& displacement) const {
    // Measured on the frame's step, so the turn threshold depends on the frame length.
    return displacement;
}

// No jump cut: the jump always rises to its full height.
bool PlayerTwoMoveController::ReleaseEndsRise() const { return false; }

}  // namespace game
