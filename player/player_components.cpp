#include "player/player_components.h"

#include "player/animator_visibility.h"
#include "player/button_animation.h"
#include "player/camera_zones.h"
#include "player/control_switch_zone.h"
#include "player/follow_camera.h"
#include "player/follow_camera_zoom.h"
#include "player/player_move_controller.h"
#include "player/player_two_move_controller.h"
#include "player/shrinking_seeker.h"
#include "player/target_follower.h"

namespace game {

namespace {

// The two character controllers share their field list, less player one's smoothing pair.
template <class C>
engine::TypeBuilder<C>& CharacterFields(engine::TypeBuilder<C>& type) {
    return type.Field("idleClip", &C::idleClip)
        .Field("walkClip", &C::walkClip)
        .Field("runClip", &C::runClip)
        .Field("jumpClip", &C::jumpClip)
        .Field("walkAnimationSpeedLimit", &C::walkAnimationSpeedLimit)
        .Field("trotAnimationSpeedLimit", &C::trotAnimationSpeedLimit)
        .Field("runAnimationSpeedLimit", &C::runAnimationSpeedLimit)
        .Field("jumpAnimationSpeed", &C::jumpAnimationSpeed)
        .Field("animator", &C::animator)
        .Field("moveState", &C::moveState)
        .Field("animationState", &C::animationState)
        .Field("walkSpeed", &C::walkSpeed)
        .Field("trotSpeed", &C::trotSpeed)
        .Field("runSpeed", &C::runSpeed)
        .Field("inAirAcceleration", &C::inAirAcceleration)
        .Field("jumpHeight", &C::jumpHeight)
        .Field("gravity", &C::gravity)
        .Field("speedSmoothing", &C::speedSmoothing)
        .Field("rotateSpeed", &C::rotateSpeed)
        .Field("trotAfter", &C::trotAfter)
        .Field("canJump", &C::canJump)
        .Field("jumpRepeatTime", &C::jumpRepeatTime)
        .Field("jumpBufferTime", &C::jumpBufferTime)
        .Field("cameraLockTime", &C::cameraLockTime)
        .Field("moveDirection", &C::moveDirection)
        .Field("verticalSpeed", &C::verticalSpeed)
        .Field("moveSpeed", &C::moveSpeed)
        .Field("collisionFlags", &C::collisionFlags)
        .Field("jumping", &C::jumping)
        .Field("apexReached", &C::apexReached)
        .Field("movingBack", &C::movingBack)
        .Field("moving", &C::moving)
        .Field("walkStartTime", &C::walkStartTime)
        .Field("lastJumpButtonTime", &C::lastJumpButtonTime)
        .Field("lastJumpTime", &C::lastJumpTime)
        .Field("inAirVelocity", &C::inAirVelocity)
        .Field("lastGroundedTime", &C::lastGroundedTime)
        .Field("controllable", &C::controllable)
        .Field("onSlipperyGround", &C::onSlipperyGround)
        .Field("jumpSoundSources", &C::jumpSoundSources)
        .Field("jumpSoundClips", &C::jumpSoundClips)
        .Field("nextSource", &C::nextSource)
        .Field("firstJumpSoundArmed", &C::firstJumpSoundArmed)
        .Operation("UpdateMoveDirection", &C::UpdateMoveDirection)
        .Operation("HandleGravity", &C::HandleGravity)
        .Operation("HandleJump", &C::HandleJump)
        .Operation("StartJump", &C::StartJump)
        .Operation("RearmFirstJumpSound", &C::RearmFirstJumpSound);
}

template <class Zone>
engine::TypeBuilder<Zone> AddZone(engine::TypeRegistry& registry, const char* name) {
    auto type = registry.Add<Zone>(name);
    type.Base("MonoBehaviour").Field("followCameraObject", &Zone::followCameraObject);
    return type;
}

}  // namespace

void RegisterPlayerComponents(engine::TypeRegistry& registry) {
    auto one = registry.Add<PlayerMoveController>("PlayerMoveController");
    CharacterFields(one.Base("MonoBehaviour"))
        .Field("smoothedSpeed", &PlayerMoveController::smoothedSpeed)
        .Field("smoothedDirection", &PlayerMoveController::smoothedDirection);

    auto two = registry.Add<PlayerTwoMoveController>("PlayerTwoMoveController");
    CharacterFields(two.Base("MonoBehaviour"));

    registry.Add<FollowCamera>("FollowCamera")
        .Base("MonoBehaviour")
        .Field("cameraTransform", &FollowCamera::cameraTransform)
        .Field("target", &FollowCamera::target)
        .Field("distance", &FollowCamera::distance)
        .Field("height", &FollowCamera::height)
        .Field("angularSmoothLag", &FollowCamera::angularSmoothLag)
        .Field("angularMaxSpeed", &FollowCamera::angularMaxSpeed)
        .Field("heightSmoothLag", &FollowCamera::heightSmoothLag)
        .Field("snapSmoothLag", &FollowCamera::snapSmoothLag)
        .Field("snapMaxSpeed", &FollowCamera::snapMaxSpeed)
        .Field("headScreenLimit", &FollowCamera::headScreenLimit)
        .Field("lockCameraTimeout", &FollowCamera::lockCameraTimeout)
        .Field("freeRotation", &FollowCamera::freeRotation)
        .Field("centreOffset", &FollowCamera::centreOffset)
        .Field("heightVelocity", &FollowCamera::heightVelocity)
        .Field("angleVelocity", &FollowCamera::angleVelocity)
        .Field("snap", &FollowCamera::snap)
        .Field("controller", &FollowCamera::controller)
        .Field("targetHeight", &FollowCamera::targetHeight)
        .Operation("Apply", &FollowCamera::Apply)
        .Operation("Cut", &FollowCamera::Cut);

    registry.Add<FollowCameraZoom>("FollowCameraZoom")
        .Base("MonoBehaviour")
        .Field("cameraObject", &FollowCameraZoom::cameraObject)
        .Field("zoomStep", &FollowCameraZoom::zoomStep)
        .Field("zoomInput", &FollowCameraZoom::zoomInput)
        .Field("targetDistance", &FollowCameraZoom::targetDistance)
        .Field("maximumDistance", &FollowCameraZoom::maximumDistance)
        .Field("followCamera", &FollowCameraZoom::followCamera);

    AddZone<CameraDistanceIncreaseZone>(registry, "CameraDistanceIncreaseZone")
        .Field("limit", &CameraDistanceIncreaseZone::limit)
        .Field("active", &CameraDistanceIncreaseZone::active);
    AddZone<CameraDistanceDecreaseZone>(registry, "CameraDistanceDecreaseZone")
        .Field("limit", &CameraDistanceDecreaseZone::limit)
        .Field("active", &CameraDistanceDecreaseZone::active);
    AddZone<CameraDistanceSetZone>(registry, "CameraDistanceSetZone")
        .Field("value", &CameraDistanceSetZone::value)
        .Field("active", &CameraDistanceSetZone::active);
    AddZone<CameraHeightDecreaseZone>(registry, "CameraHeightDecreaseZone")
        .Field("rate", &CameraHeightDecreaseZone::rate)
        .Field("limit", &CameraHeightDecreaseZone::limit)
        .Field("active", &CameraHeightDecreaseZone::active);
    AddZone<CameraHeightIncreaseZone>(registry, "CameraHeightIncreaseZone")
        .Field("limit", &CameraHeightIncreaseZone::limit)
        .Field("active", &CameraHeightIncreaseZone::active);

    // Animator-driven visibility, followers and the control switch.
    registry.Add<AnimatorLayerVisibility>("AnimatorLayerVisibility")
        .Base("MonoBehaviour")
        .Field("animatorObject", &AnimatorLayerVisibility::animatorObject)
        .Field("rendererObject", &AnimatorLayerVisibility::rendererObject)
        .Field("companionObject", &AnimatorLayerVisibility::companionObject)
        .Field("delay", &AnimatorLayerVisibility::delay)
        .Field("timer", &AnimatorLayerVisibility::timer)
        .Field("active", &AnimatorLayerVisibility::active);
    registry.Add<AnimatorLayerBehaviourSwitch>("AnimatorLayerBehaviourSwitch")
        .Base("MonoBehaviour")
        .Field("animatorObject", &AnimatorLayerBehaviourSwitch::animatorObject)
        .Field("companionObject", &AnimatorLayerBehaviourSwitch::companionObject)
        .Field("delay", &AnimatorLayerBehaviourSwitch::delay)
        .Field("timer", &AnimatorLayerBehaviourSwitch::timer)
        .Field("active", &AnimatorLayerBehaviourSwitch::active);
    registry.Add<AnimatorStateRandomVisibility>("AnimatorStateRandomVisibility")
        .Base("MonoBehaviour")
        .Field("animatorObject", &AnimatorStateRandomVisibility::animatorObject)
        .Field("stateName", &AnimatorStateRandomVisibility::stateName)
        .Field("delay", &AnimatorStateRandomVisibility::delay)
        .Field("timer", &AnimatorStateRandomVisibility::timer)
        .Field("active", &AnimatorStateRandomVisibility::active);
    registry.Add<AnimatorStateVisibility>("AnimatorStateVisibility")
        .Base("MonoBehaviour")
        .Field("animatorObject", &AnimatorStateVisibility::animatorObject)
        .Field("rendererObject", &AnimatorStateVisibility::rendererObject)
        .Field("companionObject", &AnimatorStateVisibility::companionObject)
        .Field("stateName", &AnimatorStateVisibility::stateName)
        .Field("active", &AnimatorStateVisibility::active);
    registry.Add<ButtonAnimation>("ButtonAnimation")
        .Base("MonoBehaviour")
        .Field("animationObject", &ButtonAnimation::animationObject);
    registry.Add<TargetFollower>("TargetFollower")
        .Base("MonoBehaviour")
        .Field("target", &TargetFollower::target)
        .Field("ownObject", &TargetFollower::ownObject)
        .Field("animationObject", &TargetFollower::animationObject)
        .Field("height", &TargetFollower::height)
        .Field("speed", &TargetFollower::speed);
    registry.Add<ShrinkingSeeker>("ShrinkingSeeker")
        .Base("MonoBehaviour")
        .Field("currentTarget", &ShrinkingSeeker::currentTarget)
        .Field("ownObject", &ShrinkingSeeker::ownObject)
        .Field("speed", &ShrinkingSeeker::speed)
        .Field("switchTime", &ShrinkingSeeker::switchTime)
        .Field("timer", &ShrinkingSeeker::timer)
        .Constant("shrinkStep", ShrinkingSeeker::kShrinkStep);
    registry.Add<ControlSwitchZone>("ControlSwitchZone")
        .Base("MonoBehaviour")
        .Field("thrower", &ControlSwitchZone::thrower)
        .Field("uprightObject", &ControlSwitchZone::uprightObject)
        .Field("firstIdleObject", &ControlSwitchZone::firstIdleObject)
        .Field("secondIdleObject", &ControlSwitchZone::secondIdleObject)
        .Constant("throwLead", ControlSwitchZone::kThrowLead);
}

}  // namespace game
