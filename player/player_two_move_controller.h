#pragma once
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/mono_behaviour.h"
#include "engine/input/input_player.h"
#include "engine/math/vector3.h"
#include "engine/physics/character_controller.h"

namespace game {

// Gait and air state of player two.
enum class PlayerTwoMoveState { Idle = 0, Walking = 1, Trotting = 2, Running = 3, Jumping = 4 };
// The Animator state player two last switched to.
enum class PlayerTwoAnimState { Idle = 0, Walking = 1, Trotting = 2, Running = 3, Jumping = 4 };

// Player two's character, read from input player 1. It moves like player one's, but its jumps
// always rise to full height and it never glides: the slippery flag is kept for the ground
// detector that writes it, and nothing reads it.
class PlayerTwoMoveController : public engine::MonoBehaviour {
public:
    engine::Ref<engine::AnimationClip> idleClip;
    engine::Ref<engine::AnimationClip> walkClip;  // also the trot state
    engine::Ref<engine::AnimationClip> runClip;
    engine::Ref<engine::AnimationClip> jumpClip;
    float walkAnimationSpeedLimit = 0.75f;
    float trotAnimationSpeedLimit = 1.0f;
    float runAnimationSpeedLimit = 1.0f;
    float jumpAnimationSpeed = 1.15f;
    engine::Ref<engine::Animator> animator;
    PlayerTwoMoveState moveState = PlayerTwoMoveState::Idle;
    PlayerTwoAnimState animationState = PlayerTwoAnimState::Idle;
    float walkSpeed = 2.0f;
    float trotSpeed = 4.0f;
    float runSpeed = 6.0f;
    float inAirAcceleration = 3.0f;
    float jumpHeight = 0.5f;
    float gravity = 20.0f;
    float speedSmoothing = 10.0f;
    float rotateSpeed = 500.0f;
    float trotAfter = 3.0f;
    bool canJump = true;
    float jumpRepeatTime = 0.05f;
    float jumpBufferTime = 0.15f;
    float cameraLockTime = 0.0f;
    engine::Vector3 moveDirection;
    float verticalSpeed = 0.0f;
    float moveSpeed = 0.0f;
    engine::CollisionFlags collisionFlags = engine::CollisionFlags::None;
    bool jumping = false;
    bool apexReached = false;
    bool movingBack = false;
    bool moving = false;
    float walkStartTime = 0.0f;
    float lastJumpButtonTime = -10.0f;
    float lastJumpTime = -1.0f;
    engine::Vector3 inAirVelocity;
    float lastGroundedTime = 0.0f;
    bool controllable = true;
    engine::InputPlayer* inputPlayer = nullptr;
    bool onSlipperyGround = false;
    std::vector<engine::Ref<engine::AudioSource>> jumpSoundSources;
    std::vector<engine::Ref<engine::AudioClip>> jumpSoundClips;  // clip 0 is the first-jump sound
    int nextSource = 0;
    bool firstJumpSoundArmed = true;

    void Awake() override;
    void Update() override;

    void UpdateMoveDirection();
    void HandleGravity();
    void HandleJump();
    float JumpSpeedForHeight(float height) const;
    void StartJump();
    void RearmFirstJumpSound();
    bool IsGrounded() const;
    bool IsJumping() const { return jumping; }
    bool IsMovingBack() const { return movingBack; }
    float GetCameraLockTime() const { return cameraLockTime; }

private:
    engine::InputPlayer& Input() const;
    void PlayJumpSound();
    void Animate(const engine::CharacterController& body);
};

}  // namespace game
