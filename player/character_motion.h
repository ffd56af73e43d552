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

// What both player characters share: camera-relative stick movement with three gaits, gravity,
// buffered jumps with a grace time after leaving ground, Animator states and a small pool of
// jump-sound sources. Each character keeps its own state enums and answers the hooks below.
// The members are defined in character_motion.cpp, which instantiates both characters.
template <class MoveState, class AnimState>
class CharacterMotion : public engine::MonoBehaviour {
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
    MoveState moveState = MoveState::Idle;
    AnimState animationState = AnimState::Idle;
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

protected:
    explicit CharacterMotion(int inputPlayerId) : inputPlayerId_(inputPlayerId) {}

    engine::InputPlayer& Input() const;

    // The horizontal velocity the body moves by this frame.
    virtual engine::Vector3 GroundVelocity() = 0;
    // The direction to face in the air (its height is dropped), given the frame's displacement.
    virtual engine::Vector3 AirHeading(const engine::Vector3& displacement) const = 0;
    // Whether a rise that is not too fast ends this frame because the jump button is up.
    virtual bool ReleaseEndsRise() const = 0;

private:
    void PlayJumpSound();
    void Animate(const engine::CharacterController& body);
    // Switches the Animator to a gait's state unless it is already there.
    void CrossFadeTo(AnimState state, const engine::Ref<engine::AnimationClip>& clip);

    int inputPlayerId_;  // which input player drives this character
};

}  // namespace game
