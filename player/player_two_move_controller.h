#pragma once
#include "engine/math/vector3.h"
#include "player/character_motion.h"

namespace game {

// Gait and air state of player two.
enum class PlayerTwoMoveState { Idle = 0, Walking = 1, Trotting = 2, Running = 3, Jumping = 4 };
// The Animator state player two last switched to.
enum class PlayerTwoAnimState { Idle = 0, Walking = 1, Trotting = 2, Running = 3, Jumping = 4 };

// Player two's character, read from input player 1. It moves like player one's, but its jumps
// always rise to full height and it never glides: the slippery flag is kept for the ground
// detector that writes it, and nothing reads it.
class PlayerTwoMoveController : public CharacterMotion<PlayerTwoMoveState, PlayerTwoAnimState> {
public:
    PlayerTwoMoveController();

protected:
    engine::Vector3 GroundVelocity() override;
    engine::Vector3 AirHeading(const engine::Vector3& displacement) const override;
    bool ReleaseEndsRise() const override;
};

}  // namespace game
