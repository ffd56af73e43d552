#include "player/follow_camera.h"

#include <typeinfo>

#include "common/input_names.h"
#include "engine/core/debug.h"
#include "engine/input/re_input.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/ray.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"

namespace game {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {
engine::InputPlayer& Require(engine::InputPlayer* player) {
    if (!player) engine::ThrowNullReference(typeid(engine::InputPlayer));
    return *player;
}
}  // namespace

void FollowCamera::Awake() {
    if (!cameraTransform) {
        engine::Ref<engine::Camera> main = engine::Camera::main();
        if (main) cameraTransform = &main->transform();
    }
    if (!cameraTransform) {
        engine::Debug::Log(CameraMissingLog);
        setEnabled(false);
    }
    target = &transform();
    controller = target->GetComponent<PlayerMoveController>();
    if (controller) {
        engine::Ref<engine::CharacterController> body = target->GetComponent<engine::CharacterController>();
        centreOffset = body->bounds().center - target->position();
    } else {
        engine::Debug::Log(ControllerMissingLog);
    }
    inputPlayer = engine::ReInput::GetPlayer(PlayerOneInputId);
    Cut();
}

void FollowCamera::Apply() {
    if (!controller || !cameraTransform) return;
    const Vector3 centre = target->position() + centreOffset;

    float wantedHeading = target->eulerAngles().y;
    float currentHeading = cameraTransform->eulerAngles().y;

    if (Require(inputPlayer).GetButton(CameraSnap)) snap = true;

    if (snap) {
        if (AngleDistance(currentHeading, wantedHeading) < 3.0f) snap = false;  // this frame still swings
        currentHeading = Mathf::SmoothDampAngle(currentHeading, wantedHeading, angleVelocity, snapSmoothLag,
                                                snapMaxSpeed);
    } else {
        // Hold the heading for a moment after the character starts or stops moving.
        if (controller->GetCameraLockTime() < lockCameraTimeout) wantedHeading = currentHeading;
        // Walking toward the camera: look at the character's front instead of swinging round.
        if (AngleDistance(currentHeading, wantedHeading) > 160.0f && controller->IsMovingBack())
            wantedHeading += 180.0f;
        currentHeading = Mathf::SmoothDampAngle(currentHeading, wantedHeading, angleVelocity, angularSmoothLag,
                                                angularMaxSpeed);
    }

    // During a jump small hops leave the camera height alone; falling below it is followed.
    const float wanted = centre.y + height;
    if (controller->IsJumping()) {
        if (wanted < targetHeight || wanted - targetHeight > 5.0f) targetHeight = wanted;
    } else {
        targetHeight = wanted;
    }
    const float cameraY =
        Mathf::SmoothDamp(cameraTransform->position().y, targetHeight, heightVelocity, heightSmoothLag);

    Vector3 position = centre + Quaternion::Euler(0, currentHeading, 0) * Vector3::back() * distance;
    position.y = cameraY;
    cameraTransform->setPosition(position);

    SetUpRotation(centre);
}

void FollowCamera::SetUpRotation(const Vector3& centre) {
    const Vector3 offset = centre - cameraTransform->position();
    const Quaternion base = Quaternion::LookRotation(Vector3(offset.x, 0, offset.z));
    Quaternion rotation = base * Quaternion::LookRotation(Vector3::forward() * distance + Vector3::down() * height);
    cameraTransform->setRotation(rotation);

    // Tilt up when the character's centre would rise above the head line on screen.
    engine::Ref<engine::Camera> camera = cameraTransform->GetComponent<engine::Camera>();
    const engine::Ray centreRay = camera->ViewportPointToRay(Vector3(0.5f, 0.5f, 1.0f));
    const engine::Ray topRay = camera->ViewportPointToRay(Vector3(0.5f, headScreenLimit, 1.0f));
    const float cy = centreRay.GetPoint(distance).y;
    const float ty = topRay.GetPoint(distance).y;
    const float a = Vector3::Angle(centreRay.direction, topRay.direction);
    // The two lines meet when the head limit is the screen centre: no tilt can be measured then.
    if (cy - ty != 0.0f) {
        const float extra = (cy - centre.y) * a / (cy - ty);
        if (extra >= a) {
            rotation = rotation * Quaternion::Euler(-(extra - a), 0, 0);
            cameraTransform->setRotation(rotation);
        }
    }

    // A camera pitched up or facing outside 0..180 degrees falls back to a fixed view.
    if (!freeRotation && (rotation.x < 0.0f || rotation.y < 0.0f))
        cameraTransform->setRotation(Quaternion::Euler(30, 90, 0));
}

void FollowCamera::Cut() {
    const float oldSnapMaxSpeed = snapMaxSpeed;
    const float oldHeightSmoothLag = heightSmoothLag;
    const float oldSnapSmoothLag = snapSmoothLag;
    snapMaxSpeed = 10000.0f;
    heightSmoothLag = 0.001f;
    snapSmoothLag = 0.001f;
    snap = true;
    Apply();
    snapMaxSpeed = oldSnapMaxSpeed;
    heightSmoothLag = oldHeightSmoothLag;
    snapSmoothLag = oldSnapSmoothLag;
}

float FollowCamera::AngleDistance(float a, float b) {
    return Mathf::Abs(Mathf::Repeat(b, 360.0f) - Mathf::Repeat(a, 360.0f));
}

}  // namespace game
