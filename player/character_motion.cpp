/*
 * Moves a character controller from player input and picks the matching animation. Each Update
 * sets direction and speed, applies gravity, starts a jump if one is due, and then makes a single
 * Move. That Move's collision flags decide IsGrounded, so the steps before it go by last frame's
 * ground contact and those after it by the new one. A jump passes through the StartJump message,
 * and gravity, animation and landing follow the state set there. The template's members are
 * defined here, so only the enum pairs instantiated at the end can link.
 */
#include "player/character_motion.h"

#include <typeinfo>

#include "common/anim_names.h"
#include "common/input_names.h"
#include "common/messages.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/re_input.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "player/player_move_controller.h"
#include "player/player_two_move_controller.h"

namespace game {

using engine::Mathf;
using engine::Time;
using engine::Vector3;

namespace {
// Leaving the ground still allows a jump for this long, whatever the tuning.
constexpr float kJumpGraceTime = 0.3f;
constexpr float kCrossFadeTime = 0.3f;
}  // namespace

template <class MoveState, class AnimState>
engine::InputPlayer& CharacterMotion<MoveState, AnimState>::Input() const {
    // Input reads go through this check, so an id without an input player fails with the engine's
    // null-reference error.
    if (!inputPlayer) engine::ThrowNullReference(typeid(engine::InputPlayer));
    return *inputPlayer;
}

template <class MoveState, class AnimState>
void CharacterMotion<MoveState, AnimState>::Awake() {
    // Starts from the current facing, because a grounded character is turned to moveDirection even
    // before the first input.
    moveDirection = transform().TransformDirection(Vector3::forward());
    animator = GetComponent<engine::Animator>();
    inputPlayer = engine::ReInput::GetPlayer(inputPlayerId_);
}

template <class MoveState, class AnimState>
void CharacterMotion<MoveState, AnimState>::Update() {
    Input().SetAllMapsEnabled(controllable);
    // The press is kept as a time, not a flag, so HandleJump can still honour one that came
    // shortly before landing.
    if (Input().GetButtonDown(Jump)) lastJumpButtonTime = Time::time();

    UpdateMoveDirection();
    // Gravity has to come before the jump: it zeroes verticalSpeed on the ground, which would wipe
    // out a take-off speed set in the same frame.
    HandleGravity();
    HandleJump();

    const Vector3 displacement =
        (GroundVelocity() + Vector3(0, verticalSpeed, 0) + inAirVelocity) * Time::deltaTime();
    engine::Ref<engine::CharacterController> body = GetComponent<engine::CharacterController>();
    collisionFlags = body->Move(displacement);

    if (animator) Animate(*body);

    if (IsGrounded()) {
        transform().setRotation(engine::Quaternion::LookRotation(moveDirection));
    } else {
        Vector3 heading = AirHeading(displacement);
        heading.y = 0;
        // A nearly vertical flight has no usable heading, so the character then keeps its
        // rotation.
        if (heading.sqrMagnitude() > 0.001f) transform().setRotation(engine::Quaternion::LookRotation(heading));
    }

    if (IsGrounded()) {
        lastGroundedTime = Time::time();
        // Drift gathered in the air ends on contact; otherwise it would keep adding to the ground
        // velocity.
        inAirVelocity = Vector3::zero();
        // Only a jump reports its landing, and only once; walking off a ledge does not set
        // jumping.
        if (jumping) {
            jumping = false;
            SendMessage(JumpLanded, engine::SendMessageOptions::DontRequireReceiver);
        }
    }
}

template <class MoveState, class AnimState>
void CharacterMotion<MoveState, AnimState>::Animate(const engine::CharacterController& body) {
    animator->setSpeed(1.0f);
    // moveState stays Jumping until UpdateMoveDirection next runs with ground contact, so the
    // landing frame still shows the jump.
    if (moveState == MoveState::Jumping) {
        // Without this test the clip would restart from its beginning on each frame in the air.
        if (animationState != AnimState::Jumping) {
            animationState = AnimState::Jumping;
            animator->Play(jumpClip->name(), 0, 0.0f);
        }
        animator->SetFloat(AnimJumpSpeed, jumpAnimationSpeed);
        return;
    }
    // Standing still shows idle whatever the gait: a grounded character is never Idle.
    Vector3 velocity = body.velocity();
    // The limit is a squared speed, so anything below about 0.32 units per second counts as
    // standing.
    if (velocity.sqrMagnitude() < 0.1f) {
        CrossFadeTo(AnimState::Idle, idleClip);
        animator->SetFloat(AnimIdleSpeed, 1.0f);
        return;
    }
    const float speed = velocity.magnitude();
    switch (moveState) {
        case MoveState::Walking:
            CrossFadeTo(AnimState::Walking, walkClip);
            animator->SetFloat(AnimWalkSpeed, Mathf::Clamp(speed, 0.0f, walkAnimationSpeedLimit));
            break;
        case MoveState::Trotting:
            // Trotting shares the walk clip but is a state of its own, so a change between the two
            // gaits still cross-fades and uses a different speed limit.
            CrossFadeTo(AnimState::Trotting, walkClip);
            animator->SetFloat(AnimWalkSpeed, Mathf::Clamp(speed, 0.0f, trotAnimationSpeedLimit));
            break;
        case MoveState::Running:
            CrossFadeTo(AnimState::Running, runClip);
            animator->SetFloat(AnimRunSpeed, Mathf::Clamp(speed, 0.0f, runAnimationSpeedLimit));
            break;
        default:
            break;
    }
}

template <class MoveState, class AnimState>
void CharacterMotion<MoveState, AnimState>::CrossFadeTo(AnimState state,
                                                        const engine::Ref<engine::AnimationClip>& clip) {
    // Animate calls this every frame, so a state that is already showing must not start its fade
    // again.
    if (animationState != state) {
        animationState = state;
        animator->CrossFade(clip->name(), kCrossFadeTime);
    }
}

template <class MoveState, class AnimState>
void CharacterMotion<MoveState, AnimState>::UpdateMoveDirection() {
    const bool grounded = IsGrounded();

    // Input is taken relative to the camera's view. Dropping y and normalising again keeps the
    // pace the same however far the camera tilts.
    Vector3 forward = engine::Camera::main()->transform().TransformDirection(Vector3::forward());
    forward.y = 0;
    forward = forward.normalized();
    // This is forward after a quarter turn in the ground plane: (0, 0, 1) gives (1, 0, 0).
    const Vector3 right(forward.z, 0, -forward.x);

    const float v = Input().GetAxis(MoveVertical);
    const float h = Input().GetAxis(MoveHorizontal);
    movingBack = v < -0.2f;
    const bool wasMoving = moving;
    moving = Mathf::Abs(h) > 0.1f || Mathf::Abs(v) > 0.1f;

    const Vector3 targetDirection = h * right + v * forward;

    // Holds the time since the character last started or stopped moving.
    cameraLockTime = moving != wasMoving ? 0.0f : cameraLockTime + Time::deltaTime();

    if (targetDirection != Vector3::zero()) {
        if (moveSpeed < walkSpeed * 0.9f && grounded) {
            // From near standstill the character turns at once.
            moveDirection = targetDirection.normalized();
        } else {
            // At most rotateSpeed degrees per second: 500 with a 0.02 s frame allows 10 degrees.
            // The large last argument leaves the length practically free, as the next step
            // normalises it anyway.
            moveDirection = Vector3::RotateTowards(moveDirection, targetDirection,
                                                   rotateSpeed * Mathf::Deg2Rad * Time::deltaTime(), 1000.0f);
            moveDirection = moveDirection.normalized();
        }
    }

    if (grounded) {
        const float step = speedSmoothing * Time::deltaTime();
        // Full input on both axes has length 1.41 and is capped at 1, so diagonals are no faster,
        // while half a push still gives half the speed.
        float targetSpeed = Mathf::Min(targetDirection.magnitude(), 1.0f);
        if (Input().GetButton(Run)) {
            targetSpeed *= runSpeed;
            moveState = MoveState::Running;
        } else if (Time::time() - trotAfter > walkStartTime) {
            targetSpeed *= trotSpeed;
            moveState = MoveState::Trotting;
        } else {
            targetSpeed *= walkSpeed;
            moveState = MoveState::Walking;
        }
        // With speedSmoothing 10 and a 0.02 s frame, step is 0.2, so a speed of 2 moves towards 6
        // by way of 2.8.
        moveSpeed = Mathf::Lerp(moveSpeed, targetSpeed, step);
        // Slowing below 30% of walking speed restarts the wait, so trotting needs more than
        // trotAfter seconds without such a slowdown.
        if (moveSpeed < walkSpeed * 0.3f) walkStartTime = Time::time();
    } else {
        if (jumping) cameraLockTime = 0.0f;
        // moveSpeed keeps its take-off value in the air; input there only adds to inAirVelocity.
        if (moving) inAirVelocity += targetDirection.normalized() * Time::deltaTime() * inAirAcceleration;
    }
}

template <class MoveState, class AnimState>
void CharacterMotion<MoveState, AnimState>::HandleGravity() {
    // Without control, neither the apex nor gravity is handled and verticalSpeed keeps its value.
    if (!controllable) return;
    const bool released = ReleaseEndsRise();
    if (jumping && !apexReached) {
        // The cut spares a character that is still shooting up fast.
        if (released && verticalSpeed <= 10.0f) verticalSpeed = 0.0f;
        // A rise cut short by release has just been set to 0 and passes here at once, so a
        // shortened jump reports its apex too.
        if (verticalSpeed <= 0.0f) {
            apexReached = true;
            SendMessage(JumpApexReached, engine::SendMessageOptions::DontRequireReceiver);
        }
    }
    if (IsGrounded())
        verticalSpeed = 0.0f;
    else
        verticalSpeed -= gravity * Time::deltaTime();
}

template <class MoveState, class AnimState>
void CharacterMotion<MoveState, AnimState>::HandleJump() {
    const float now = Time::time();
    if (lastJumpTime + jumpRepeatTime > now) return;
    if (!IsGrounded()) {
        // The jumping test keeps the grace time from granting a second jump right after take-off;
        // it is meant for walking off an edge.
        if (now - lastGroundedTime >= kJumpGraceTime || jumping) return;
    }
    if (!canJump) return;
    // With jumpBufferTime 0.15, a press at 10.0 still counts at 10.1 but no longer at 10.2.
    if (now >= lastJumpButtonTime + jumpBufferTime) return;

    PlayJumpSound();
    verticalSpeed = JumpSpeedForHeight(jumpHeight);
    // The game:: is needed because the member function StartJump hides the message name inside the
    // class.
    SendMessage(game::StartJump, engine::SendMessageOptions::DontRequireReceiver);
}

template <class MoveState, class AnimState>
void CharacterMotion<MoveState, AnimState>::PlayJumpSound() {
    // A character set up without sounds still jumps, silently.
    if (jumpSoundSources.empty() || jumpSoundClips.empty()) return;
    // Sources take turns, so with more than one a new jump does not cut off the sound of the one
    // before.
    engine::Ref<engine::AudioSource> source = jumpSoundSources.at(nextSource);
    source->Stop();
    // The first jump after a pause plays clip 0. Later ones pick at random, and each puts the
    // rearming off until 2 s after itself.
    if (firstJumpSoundArmed) {
        firstJumpSoundArmed = false;
        source->setClip(jumpSoundClips.at(0));
    } else {
        const int pick = engine::Random::Range(0, static_cast<int>(jumpSoundClips.size()));
        source->setClip(jumpSoundClips.at(pick));
        CancelInvoke("RearmFirstJumpSound");
    }
    Invoke("RearmFirstJumpSound", 2.0f);
    source->Play();
    nextSource += 1;
    if (nextSource >= static_cast<int>(jumpSoundSources.size())) nextSource = 0;
}

// Follows from v² = 2gh, so height times gravity must not be negative. A height of 2 at gravity 20
// needs the root of 80, about 8.9.
template <class MoveState, class AnimState>
float CharacterMotion<MoveState, AnimState>::JumpSpeedForHeight(float height) const { return Mathf::Sqrt(2.0f * height * gravity); }

template <class MoveState, class AnimState>
void CharacterMotion<MoveState, AnimState>::StartJump() {
    jumping = true;
    apexReached = false;
    lastJumpTime = Time::time();
    lastJumpButtonTime = -10.0f;  // the press is used up
    if (animator) animator->Play(jumpClip->name(), 0, 0.0f);
    moveState = MoveState::Jumping;
}

template <class MoveState, class AnimState>
void CharacterMotion<MoveState, AnimState>::RearmFirstJumpSound() { firstJumpSoundArmed = true; }

template <class MoveState, class AnimState>
bool CharacterMotion<MoveState, AnimState>::IsGrounded() const {
    // Below is one bit among several, so touching a wall at the same time does not hide the
    // ground.
    return (static_cast<int>(collisionFlags) & static_cast<int>(engine::CollisionFlags::Below)) != 0;
}

// Each character's enums, once; a new character adds its pair here.
template class CharacterMotion<PlayerMoveState, PlayerAnimState>;
template class CharacterMotion<PlayerTwoMoveState, PlayerTwoAnimState>;

}  // namespace game
