#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/input/controller.h"
#include "engine/input/input_player.h"
#include "player/follow_camera.h"

namespace game {

// Zooms the follow camera in and out from player one's zoom axis, faster for the devices whose
// axis moves in bigger steps.
class FollowCameraZoom : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> cameraObject;  // carries the FollowCamera
    float zoomStep = 0.0f;
    float zoomInput = 0.0f;
    float targetDistance = 0.0f;
    float maximumDistance = 70.0f;
    engine::InputPlayer* inputPlayer = nullptr;
    engine::Ref<FollowCamera> followCamera;
    const engine::Controller* lastController = nullptr;

    void Start() override;
    void Update() override;
};

}  // namespace game
