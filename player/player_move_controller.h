#pragma once
#include "engine/math/vector3.h"
#include "player/character_motion.h"

namespace game {

// Gait and air state of player one.
enum class PlayerMoveState { Idle = 0, Walking = 1, Trotting = 2, Running = 3, Jumping = 4 };
// The Animator state player one last switched to.
enum class PlayerAnimState { Idle = 0, Walking = 1, Trotting = 2, Running = 3, Jumping = 4 };

// Player one's character: the shared motion, plus a jump cut on early release and slippery
// gliding.
class PlayerMoveController : public CharacterMotion<PlayerMoveState, PlayerAnimState> {
public:
    float smoothedSpeed = 0.0f;
    engine::Vector3 smoothedDirection;

    PlayerMoveController();

protected:
    engine::Vector3 GroundVelocity() override;
    engine::Vector3 AirHeading(const engine::Vector3& displacement) const override;
    bool ReleaseEndsRise() const override;
};

}  // namespace game
