/*
 * Describes the player components to the type registry: each class gets a name and a base, then
 * any fields as member pointers, and where needed constants, operations or a routine.
 * RegisterPlayerComponents does it all in one pass, while the helpers above it cover what several
 * classes share, such as the controllers' field list or the movement zones' character, sound and
 * effect. Figures and Drift turn tuning structs and number pairs into Json, so the published
 * figures come from the game's own constants. The strings are written by hand: renaming a member
 * breaks the build here, but a changed string does not.
 */
#include "player/player_components.h"

#include <type_traits>

#include "common/scene_indices.h"
#include "levels/collectible_counter.h"
#include "player/animator_visibility.h"
#include "player/button_animation.h"
#include "player/camera_zones.h"
#include "player/control_switch_zone.h"
#include "player/follow_camera.h"
#include "player/follow_camera_zoom.h"
#include "player/ground_material_detector.h"
#include "player/hit_respawn_sequence.h"
#include "player/jump_pad.h"
#include "player/movement_zones.h"
#include "player/player_move_controller.h"
#include "player/player_throw_action.h"
#include "player/player_two_join_behaviour.h"
#include "player/player_two_move_controller.h"
#include "player/player_two_respawn.h"
#include "player/projectile_shooters.h"
#include "player/second_player_indicator.h"
#include "player/shrinking_seeker.h"
#include "player/target_follower.h"

namespace game {

namespace {

// The two character controllers share their field list, less player one's smoothing pair.
template <class C>
engine::TypeBuilder<C>& CharacterFields(engine::TypeBuilder<C>& type) {
    // Being a template, the list is compiled once per controller, so a member named here must
    // exist and be accessible in both classes; a field that only one of them has belongs in
    // RegisterPlayerComponents. The list mixes tuning values such as jumpHeight with values of the
    // motion in progress such as verticalSpeed. The movement zones overwrite several of these
    // fields at run time (the three gait speeds, the animation speed limits, gravity and
    // speedSmoothing), so what a field holds during play need not be what the scene gave it.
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

// Common start for the camera zones, which must each have a followCameraObject. Their active flag
// is not added here although all five callers register one; a new camera zone has to list its own.
template <class Zone>
engine::TypeBuilder<Zone> AddZone(engine::TypeRegistry& registry, const char* name) {
    // A named builder is kept so that the shared fields can be added before the caller's own.
    auto type = registry.Add<Zone>(name);
    // The base is given as a string, so the compiler does not compare it with the real class
    // hierarchy.
    type.Base("MonoBehaviour").Field("followCameraObject", &Zone::followCameraObject);
    // Returned by value because type is a local: a reference to it would dangle by the time the
    // caller chains its remaining fields.
    return type;
}

// Every movement zone names its character; the slow zones and the effect trigger also their
// sound and effect.
template <class Zone>
engine::TypeBuilder<Zone> AddMovementZone(engine::TypeRegistry& registry, const char* name) {
    // The concrete zone is what gets registered. Its C++ bases MovementZone and EffectZone are not
    // added to the registry in this code, which is why the fields they declare are repeated for
    // each zone.
    auto type = registry.Add<Zone>(name);
    // characterObject is declared in MovementZone, so this expression has the type of a
    // MovementZone member pointer even when Zone is SlowZone; Field has to accept pointers to
    // inherited members.
    type.Base("MonoBehaviour").Field("characterObject", &Zone::characterObject);
    // The test must be made at compile time. For SlipperyZone, which has no soundObject, the
    // branch is discarded and never instantiated, whereas a plain if would still compile it and
    // fail. SlowZone does take the branch, since it derives from EffectZone, although its handlers
    // neither clone nor play anything.
    if constexpr (std::is_base_of_v<EffectZone, Zone>)
        type.Field("soundObject", &Zone::soundObject).Field("effectPrefab", &Zone::effectPrefab);
    // By value for the same reason as in AddZone.
    return type;
}

// The keys are spelled like the controller fields that Apply writes, so onEnter and onExit can be
// read against the names in CharacterFields. A value added to the tuning struct has to be added
// here by hand as well, or it will be applied but not published.
engine::Json Figures(const SlowZoneTuning& v) {
    return {{"walkSpeed", v.walkSpeed},
            {"trotSpeed", v.trotSpeed},
            {"runSpeed", v.runSpeed},
            {"walkAnimationSpeedLimit", v.walkAnimationSpeedLimit},
            {"trotAnimationSpeedLimit", v.trotAnimationSpeedLimit},
            {"runAnimationSpeedLimit", v.runAnimationSpeedLimit}};
}

// Chosen by the struct's type, like the matching Apply overload. It lists the four values that
// overload writes and leaves out the animation limits, which the zone does not change.
engine::Json Figures(const LowGravityZoneTuning& v) {
    return {{"walkSpeed", v.walkSpeed}, {"trotSpeed", v.trotSpeed}, {"runSpeed", v.runSpeed}, {"gravity", v.gravity}};
}

// Takes the backward drift as a plain amount and turns its sign, because back is negative z here.
// For example, up 2 and back 3 become the array 0, 2, -3. Callers must not negate back themselves,
// or the published drift would point forward.
engine::Json Drift(float up, float back) { return engine::Json::array({0.0f, up, -back}); }

}  // namespace

// Field and Operation receive member pointers, while Constant receives a finished value. A
// published constant therefore follows the C++ constant on the next build, but it gives the
// registry no member to write to. Timers and flags are registered beside the settings, so a
// component's fields cover its running state too. The strings are what scene files and messages
// use, so renaming one means updating the data that refers to it.
void RegisterPlayerComponents(engine::TypeRegistry& registry) {
    // The builder is held in a variable so that the shared list and player one's extra fields go
    // to the same registration.
    auto one = registry.Add<PlayerMoveController>("PlayerMoveController");
    // The smoothing pair is declared in PlayerMoveController itself, not in the motion it
    // inherits, so it is chained on after the shared list. On ordinary ground GroundVelocity makes
    // the two equal to moveSpeed and moveDirection. On slippery ground they trail behind: with
    // smoothedSpeed 0, moveSpeed 8 and a frame of 0.02 seconds, the next smoothedSpeed is 0.16.
    CharacterFields(one.Base("MonoBehaviour"))
        .Field("smoothedSpeed", &PlayerMoveController::smoothedSpeed)
        .Field("smoothedDirection", &PlayerMoveController::smoothedDirection);

    // Player two gets the shared list and nothing more, so a field added to CharacterFields shows
    // up for both players at once.
    auto two = registry.Add<PlayerTwoMoveController>("PlayerTwoMoveController");
    CharacterFields(two.Base("MonoBehaviour"));

    // Besides its fields the camera registers two methods, Apply and Cut, as operations. Their
    // strings are independent of the C++ names, so renaming a method leaves its registered name as
    // it was until the string is changed too.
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

    // AddZone has already registered the base and followCameraObject, so only the zone's own
    // members follow here and for the next four types.
    AddZone<CameraDistanceIncreaseZone>(registry, "CameraDistanceIncreaseZone")
        .Field("limit", &CameraDistanceIncreaseZone::limit)
        .Field("active", &CameraDistanceIncreaseZone::active);
    AddZone<CameraDistanceDecreaseZone>(registry, "CameraDistanceDecreaseZone")
        .Field("limit", &CameraDistanceDecreaseZone::limit)
        .Field("active", &CameraDistanceDecreaseZone::active);
    // This zone has a value where the other two distance zones have a limit. Settings written for
    // one of those do not carry over by name.
    AddZone<CameraDistanceSetZone>(registry, "CameraDistanceSetZone")
        .Field("value", &CameraDistanceSetZone::value)
        .Field("active", &CameraDistanceSetZone::active);
    // The one camera zone with a registered rate. A rate in the data of another camera zone would
    // have no field of that name to go to.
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
    // The same fields as AnimatorLayerVisibility except rendererObject, which this type does not
    // register.
    registry.Add<AnimatorLayerBehaviourSwitch>("AnimatorLayerBehaviourSwitch")
        .Base("MonoBehaviour")
        .Field("animatorObject", &AnimatorLayerBehaviourSwitch::animatorObject)
        .Field("companionObject", &AnimatorLayerBehaviourSwitch::companionObject)
        .Field("delay", &AnimatorLayerBehaviourSwitch::delay)
        .Field("timer", &AnimatorLayerBehaviourSwitch::timer)
        .Field("active", &AnimatorLayerBehaviourSwitch::active);
    // Here the state name is a registered field and so can differ from object to object. The two
    // layer types above register neither a layer nor a state name.
    registry.Add<AnimatorStateRandomVisibility>("AnimatorStateRandomVisibility")
        .Base("MonoBehaviour")
        .Field("animatorObject", &AnimatorStateRandomVisibility::animatorObject)
        .Field("stateName", &AnimatorStateRandomVisibility::stateName)
        .Field("delay", &AnimatorStateRandomVisibility::delay)
        .Field("timer", &AnimatorStateRandomVisibility::timer)
        .Field("active", &AnimatorStateRandomVisibility::active);
    // Neither delay nor timer is registered, unlike for the three animator types before it.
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
    // The shrink step is read through the class, not through an object, so all seekers share it,
    // while speed and switchTime can differ for each one.
    registry.Add<ShrinkingSeeker>("ShrinkingSeeker")
        .Base("MonoBehaviour")
        .Field("currentTarget", &ShrinkingSeeker::currentTarget)
        .Field("ownObject", &ShrinkingSeeker::ownObject)
        .Field("speed", &ShrinkingSeeker::speed)
        .Field("switchTime", &ShrinkingSeeker::switchTime)
        .Field("timer", &ShrinkingSeeker::timer)
        .Constant("shrinkStep", ShrinkingSeeker::kShrinkStep);
    // throwLead likewise belongs to the class: it cannot be tuned per zone, only the four object
    // references can.
    registry.Add<ControlSwitchZone>("ControlSwitchZone")
        .Base("MonoBehaviour")
        .Field("thrower", &ControlSwitchZone::thrower)
        .Field("uprightObject", &ControlSwitchZone::uprightObject)
        .Field("firstIdleObject", &ControlSwitchZone::firstIdleObject)
        .Field("secondIdleObject", &ControlSwitchZone::secondIdleObject)
        .Constant("throwLead", ControlSwitchZone::kThrowLead);

    // Movement zones, the jump pad and the ground's material.
    AddMovementZone<SlowZoneWithEffect>(registry, "SlowZoneWithEffect")
        .Constant("onEnter", Figures(SlowZoneEnterValues))
        .Constant("onExit", Figures(SlowZoneExitValues))
        .Constant("exitEffectOffsetY", ExitEffectOffsetY);
    // Uses the same two tuning structs as SlowZoneWithEffect, so one edit changes both kinds of
    // zone. The effect offset is left out because this zone never clones an effect.
    AddMovementZone<SlowZone>(registry, "SlowZone")
        .Constant("onEnter", Figures(SlowZoneEnterValues))
        .Constant("onExit", Figures(SlowZoneExitValues));
    // No onEnter or onExit figures, because the trigger changes no controller values. It still
    // gets a characterObject field, as it is a MovementZone like the rest.
    AddMovementZone<EffectTrigger>(registry, "EffectTrigger");
    // The other tuning struct selects the Figures overload with gravity: 20 on entry and 40 on
    // exit, with walking speed going from 2 to 4.
    AddMovementZone<SlowLowGravityZone>(registry, "SlowLowGravityZone")
        .Constant("onEnter", Figures(LowGravityZoneEnterValues))
        .Constant("onExit", Figures(LowGravityZoneExitValues));
    // The single value is wrapped with its field name instead of being given as a bare number, so
    // the constants still say which controller field they set, as they do for the slow zones.
    AddMovementZone<SlipperyZone>(registry, "SlipperyZone")
        .Constant("onEnter", engine::Json{{"speedSmoothing", SlipperyZoneEnterSmoothing}})
        .Constant("onExit", engine::Json{{"speedSmoothing", SlipperyZoneExitSmoothing}});
    // Published from the same two constants as player one's zone. Changing one of them retunes
    // both players' slippery zones together.
    AddMovementZone<PlayerTwoSlipperyZone>(registry, "PlayerTwoSlipperyZone")
        .Constant("onEnter", engine::Json{{"speedSmoothing", SlipperyZoneEnterSmoothing}})
        .Constant("onExit", engine::Json{{"speedSmoothing", SlipperyZoneExitSmoothing}});
    // Lift and both gravities are class constants, so pads differ only in the character they
    // serve. gravityAfter equals the 40 that SlowLowGravityZone writes on exit, but it is a
    // separate constant: changing one does not move the other.
    registry.Add<JumpPad>("JumpPad")
        .Base("MonoBehaviour")
        .Field("characterObject", &JumpPad::characterObject)
        .Field("inside", &JumpPad::inside)
        .Constant("liftPerSecond", JumpPad::kLiftPerSecond)
        .Constant("gravityInside", JumpPad::kGravityInside)
        .Constant("gravityAfter", JumpPad::kGravityAfter);
    // onSlipperyGround here is the detector's own flag. The one that
    // PlayerMoveController::GroundVelocity reads is a different field, on the controller, and is
    // registered by CharacterFields. The suffix is turned into a std::string first, so what is
    // passed on owns its characters.
    registry.Add<GroundMaterialDetector>("GroundMaterialDetector")
        .Base("MonoBehaviour")
        .Field("slipperyMaterials", &GroundMaterialDetector::slipperyMaterials)
        .Field("playerOneController", &GroundMaterialDetector::playerOneController)
        .Field("playerTwoController", &GroundMaterialDetector::playerTwoController)
        .Field("rayOffset", &GroundMaterialDetector::rayOffset)
        .Field("rayLength", &GroundMaterialDetector::rayLength)
        .Field("groundLayers", &GroundMaterialDetector::groundLayers)
        .Field("lastHit", &GroundMaterialDetector::lastHit)
        .Field("onSlipperyGround", &GroundMaterialDetector::onSlipperyGround)
        .Field("groundRenderer", &GroundMaterialDetector::groundRenderer)
        .Constant("materialInstanceSuffix", std::string(MaterialInstanceSuffix));

    // Throws and shooters.
    registry.Add<PlayerThrowAction>("PlayerThrowAction")
        .Base("MonoBehaviour")
        .Field("projectilePrefab1", &PlayerThrowAction::projectilePrefab1)
        .Field("projectilePrefab2", &PlayerThrowAction::projectilePrefab2)
        .Field("projectilePrefab3", &PlayerThrowAction::projectilePrefab3)
        .Field("lastProjectile", &PlayerThrowAction::lastProjectile)
        .Field("projectileSpeed", &PlayerThrowAction::projectileSpeed)
        .Field("projectileLifetime", &PlayerThrowAction::projectileLifetime)
        .Field("plainMaterial", &PlayerThrowAction::plainMaterial)
        .Field("material1", &PlayerThrowAction::material1)
        .Field("material2", &PlayerThrowAction::material2)
        .Field("material3", &PlayerThrowAction::material3)
        .Field("animator", &PlayerThrowAction::animator)
        .Field("hitCollider", &PlayerThrowAction::hitCollider)
        .Field("characterRenderer", &PlayerThrowAction::characterRenderer)
        .Field("throwAnimationSpeed", &PlayerThrowAction::throwAnimationSpeed)
        .Field("busy", &PlayerThrowAction::busy)
        .Field("playerNumber", &PlayerThrowAction::playerNumber)
        .Field("throwStateName", &PlayerThrowAction::throwStateName)
        .Field("throwStateLength", &PlayerThrowAction::throwStateLength)
        .Constant("throwLayer", PlayerThrowAction::kThrowLayer)
        .Constant("hitLayer", PlayerThrowAction::kHitLayer)
        .Constant("hitLayerUp", PlayerThrowAction::kHitLayerUp)
        .Constant("throwSpeed", PlayerThrowAction::kThrowSpeed)
        .Constant("lifetimes", PlayerThrowAction::kLifetimes)
        .Constant("fadeRamp", PlayerThrowAction::kFadeRamp)
        .Constant("fadeStop", PlayerThrowAction::kFadeStop)
        .Constant("hold", PlayerThrowAction::kHold)
        .Routine("BlendThrowLayer", &PlayerThrowAction::BlendThrowLayer);
    // speed and lifetime are fields of the object, while rowSpeed and rowLifetimes are fixed for
    // the class. They are registered under different names so that the current values and the
    // fixed ones can be told apart.
    registry.Add<ProjectileShooter>("ProjectileShooter")
        .Base("MonoBehaviour")
        .Field("prefabA", &ProjectileShooter::prefabA)
        .Field("prefabB", &ProjectileShooter::prefabB)
        .Field("prefabC", &ProjectileShooter::prefabC)
        .Field("prefabD", &ProjectileShooter::prefabD)
        .Field("speed", &ProjectileShooter::speed)
        .Field("lifetime", &ProjectileShooter::lifetime)
        .Field("animationObject", &ProjectileShooter::animationObject)
        .Field("reloadTime", &ProjectileShooter::reloadTime)
        .Field("timer", &ProjectileShooter::timer)
        .Field("rendererObject", &ProjectileShooter::rendererObject)
        .Field("materialA", &ProjectileShooter::materialA)
        .Field("materialB", &ProjectileShooter::materialB)
        .Field("materialC", &ProjectileShooter::materialC)
        .Field("materialD", &ProjectileShooter::materialD)
        .Constant("rowSpeed", ProjectileShooter::kRowSpeed)
        .Constant("rowLifetimes", ProjectileShooter::kRowLifetimes)
        .Constant("clipSpeed", ProjectileShooter::kClipSpeed);
    // Registers one prefab and no materials. Speed and lifetime appear only as fields, with no
    // class constants beside them, so nothing published here gives a fixed figure for either.
    registry.Add<SimpleProjectileShooter>("SimpleProjectileShooter")
        .Base("MonoBehaviour")
        .Field("prefab", &SimpleProjectileShooter::prefab)
        .Field("speed", &SimpleProjectileShooter::speed)
        .Field("lifetime", &SimpleProjectileShooter::lifetime)
        .Field("animationObject", &SimpleProjectileShooter::animationObject)
        .Field("reloadTime", &SimpleProjectileShooter::reloadTime)
        .Field("timer", &SimpleProjectileShooter::timer)
        .Constant("clipSpeed", SimpleProjectileShooter::kClipSpeed);

    // Hits, player two's join and its indicator.
    registry.Add<HitRespawnSequence>("HitRespawnSequence")
        .Base("MonoBehaviour")
        .Field("character", &HitRespawnSequence::character)
        .Field("soundObject", &HitRespawnSequence::soundObject)
        .Field("flashObject", &HitRespawnSequence::flashObject)
        .Field("overlay", &HitRespawnSequence::overlay)
        .Field("active", &HitRespawnSequence::active)
        .Field("returnX", &HitRespawnSequence::returnX)
        .Field("returnY", &HitRespawnSequence::returnY)
        .Field("returnZ", &HitRespawnSequence::returnZ)
        .Field("duration", &HitRespawnSequence::duration)
        .Field("timer", &HitRespawnSequence::timer)
        .Field("respawnTarget", &HitRespawnSequence::respawnTarget)
        .Constant("hitLayer", HitRespawnSequence::kHitLayer)
        .Constant("noHitStopLift", HitRespawnSequence::kNoHitStopLift)
        .Constant("driftPerSecond", Drift(HitRespawnSequence::kDriftUp, HitRespawnSequence::kDriftBack));
    // The drift goes through the same helper as for HitRespawnSequence but uses this class's own
    // pair of constants, so each sequence publishes its own figures. PulseCounter and FinishJoin
    // are registered as operations, which makes their strings part of what messages may refer to.
    registry.Add<PlayerTwoRespawn>("PlayerTwoRespawn")
        .Base("MonoBehaviour")
        .Field("character", &PlayerTwoRespawn::character)
        .Field("hitSoundObject", &PlayerTwoRespawn::hitSoundObject)
        .Field("flashObject", &PlayerTwoRespawn::flashObject)
        .Field("anchor", &PlayerTwoRespawn::anchor)
        .Field("hitActive", &PlayerTwoRespawn::hitActive)
        .Field("returnRequested", &PlayerTwoRespawn::returnRequested)
        .Field("anchorX", &PlayerTwoRespawn::anchorX)
        .Field("anchorY", &PlayerTwoRespawn::anchorY)
        .Field("anchorZ", &PlayerTwoRespawn::anchorZ)
        .Field("arrivalSoundObject", &PlayerTwoRespawn::arrivalSoundObject)
        .Field("driftDuration", &PlayerTwoRespawn::driftDuration)
        .Field("arrivalDelay", &PlayerTwoRespawn::arrivalDelay)
        .Field("timer", &PlayerTwoRespawn::timer)
        .Field("particlesObject", &PlayerTwoRespawn::particlesObject)
        .Field("returning", &PlayerTwoRespawn::returning)
        .Field("joinObject", &PlayerTwoRespawn::joinObject)
        .Field("joined", &PlayerTwoRespawn::joined)
        .Field("counter", &PlayerTwoRespawn::counter)
        .Field("messageTarget", &PlayerTwoRespawn::messageTarget)
        .Field("joinTime", &PlayerTwoRespawn::joinTime)
        .Constant("driftPerSecond", Drift(PlayerTwoRespawn::kDriftUp, PlayerTwoRespawn::kDriftBack))
        .Operation("PulseCounter", &PlayerTwoRespawn::PulseCounter)
        .Operation("FinishJoin", &PlayerTwoRespawn::FinishJoin);
    // It has no fields to list, but it must still be added, or the registry would not know the
    // class by name.
    registry.Add<PlayerTwoJoinBehaviour>("PlayerTwoJoinBehaviour").Base("MonoBehaviour");
    // The scene list is put together here from the scene constants instead of being read from a
    // member of SecondPlayerIndicator. It does not follow a change in the class by itself, so the
    // two have to be kept in step by hand.
    registry.Add<SecondPlayerIndicator>("SecondPlayerIndicator")
        .Base("MonoBehaviour")
        .Field("found", &SecondPlayerIndicator::found)
        .Field("playerTwoCharacter", &SecondPlayerIndicator::playerTwoCharacter)
        .Field("canvasScaler", &SecondPlayerIndicator::canvasScaler)
        .Field("arrow", &SecondPlayerIndicator::arrow)
        .Field("screenPoint", &SecondPlayerIndicator::screenPoint)
        .Field("referenceWidth", &SecondPlayerIndicator::referenceWidth)
        .Field("referenceHeight", &SecondPlayerIndicator::referenceHeight)
        .Field("margin", &SecondPlayerIndicator::margin)
        .Constant("offInScenes", engine::Json::array({SceneBoot, SceneTitle, SceneInterlude, SceneAfterIntro}));
}

}  // namespace game
