/*
 * Entry sets active, and each zone's Update then writes straight to the distance or height of the
 * FollowCamera on followCameraObject. The stepping zones clear active themselves at the limit,
 * while the set zone is cleared by player one's exit. The zones know nothing of each other, so two
 * active on one field both write to it.
 */
#include "player/camera_zones.h"

#include "common/tags.h"
#include "player/follow_camera.h"

namespace game {

namespace {
// At 60 frames per second this comes to 3 units per second.
constexpr float kDistanceStep = 0.05f;
constexpr float kHeightStep = 0.05f;

bool IsPlayerOne(const engine::Ref<engine::Collider>& other) { return other->tag() == PlayerTag; }

FollowCamera& CameraOf(const engine::Ref<engine::GameObject>& object) {
    return *object->GetComponent<FollowCamera>();
}
}  // namespace

void CameraZone::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (IsPlayerOne(other)) active = true;
}

void CameraDistanceIncreaseZone::Update() {
    if (!active) return;
    FollowCamera& camera = CameraOf(followCameraObject);
    camera.distance += kDistanceStep;
    // Tested after the step, so an entry at 5.0 with limit 4.0 still goes to 5.05 before the zone
    // stops.
    if (camera.distance >= limit) active = false;
}

void CameraDistanceDecreaseZone::Update() {
    if (!active) return;
    FollowCamera& camera = CameraOf(followCameraObject);
    camera.distance -= kDistanceStep;
    if (camera.distance <= limit) active = false;
}

void CameraDistanceSetZone::OnTriggerExit(engine::Ref<engine::Collider> other) {
    if (IsPlayerOne(other)) active = false;
}

void CameraDistanceSetZone::Update() {
    if (active) CameraOf(followCameraObject).distance = value;
}

void CameraHeightDecreaseZone::Update() {
    if (!active) return;
    FollowCamera& camera = CameraOf(followCameraObject);
    // A rate of 0, the default, leaves the height as it is, so the zone stays active unless the
    // height is already at or below the limit.
    camera.height -= rate;
    if (camera.height <= limit) active = false;
}

void CameraHeightIncreaseZone::Update() {
    followCameraObject = engine::GameObject::Find(PlayerOneObjectName);
    if (!active) return;
    FollowCamera& camera = CameraOf(followCameraObject);
    camera.height += kHeightStep;
    if (camera.height >= limit) active = false;
}

}  // namespace game
