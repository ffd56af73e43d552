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

// Gait and air state of player one.
enum class PlayerMoveState { Idle = 0, Walking = 1, Trotting = 2, Running = 3, Jumping = 4 };
// The Animator state player one last switched to.
enum class PlayerAnimState { Idle = 0, Walking = 1, Trotting = 2, Running = 3, Jumping = 4 };

// Player one's character: camera-relative stick movement with three gaits, gravity, buffered
// jumps with a grace time after leaving ground, a jump cut on early release, slippery gliding,
// Animator states and a small pool of jump-sound sources.
class PlayerMoveController : public engine::MonoBehaviour {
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
    PlayerMoveState moveState = PlayerMoveState::Idle;
    PlayerAnimState animationState = PlayerAnimState::Idle;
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
    float smoothedSpeed = 0.0f;
    engine::Vector3 smoothedDirection;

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
