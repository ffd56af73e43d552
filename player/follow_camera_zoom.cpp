#include "player/follow_camera_zoom.h"

#include <typeinfo>

#include "common/input_names.h"
#include "engine/core/time.h"
#include "engine/input/re_input.h"
#include "engine/math/mathf.h"

namespace game {

using engine::Mathf;

namespace {
// How much one unit of zoom axis means on each kind of device: a mouse wheel reports small
// steps, a keyboard key is all or nothing, a stick is in between.
float DeviceFactor(const engine::Controller* controller) {
    if (!controller) return 1.0f;
    if (controller->name == MouseControllerName) return 50.0f;
    if (controller->name == KeyboardControllerName) return 5.0f;
    return 10.0f;
}
}  // namespace

void FollowCameraZoom::Start() { inputPlayer = engine::ReInput::GetPlayer(PlayerOneInputId); }

void FollowCameraZoom::Update() {
    if (!followCamera) followCamera = cameraObject->GetComponent<FollowCamera>();
    if (!inputPlayer) engine::ThrowNullReference(typeid(engine::InputPlayer));

    zoomInput = inputPlayer->GetAxis(CameraZoom) * -0.3f;
    lastController = inputPlayer->GetLastActiveController();
    zoomInput *= DeviceFactor(lastController);
    if (zoomInput > 0.0f && followCamera->distance >= maximumDistance) zoomInput = 0.0f;

    zoomStep = Mathf::SmoothStep(zoomStep, zoomInput, engine::Time::deltaTime() * 8.0f);
    // Zooming in never aims closer than 2.5.
    if (zoomStep > 0.0f || followCamera->distance + zoomStep >= 2.5f)
        targetDistance = followCamera->distance + zoomStep;
    followCamera->distance =
        Mathf::SmoothStep(followCamera->distance, targetDistance, engine::Time::deltaTime() * 20.0f);
}

}  // namespace game
