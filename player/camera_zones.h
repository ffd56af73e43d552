#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/physics/collider.h"

namespace game {

// The name of the object that carries FollowCamera, for the zone that finds it by name.
inline constexpr const char* PlayerOneObjectName = "PlayerOne";

// Trigger volumes that pull the follow camera in or out, or raise or lower it, while player one
// sets them off. The stepping zones move their field by a fixed amount per frame (not per second)
// until it reaches the limit, so the last step may pass the limit by up to one step; leaving them
// does not stop them.

class CameraDistanceIncreaseZone : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> followCameraObject;
    float limit = 0.0f;
    bool active = false;

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void Update() override;
};

class CameraDistanceDecreaseZone : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> followCameraObject;
    float limit = 0.0f;
    bool active = false;

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void Update() override;
};

// Holds the distance at its value exactly while player one is inside.
class CameraDistanceSetZone : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> followCameraObject;
    float value = 0.0f;
    bool active = false;

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void OnTriggerExit(engine::Ref<engine::Collider> other) override;
    void Update() override;
};

class CameraHeightDecreaseZone : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> followCameraObject;
    float rate = 0.0f;  // taken off the height per frame
    float limit = 0.0f;
    bool active = false;

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void Update() override;
};

// Finds the camera's object by name every frame, whatever the scene set.
class CameraHeightIncreaseZone : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> followCameraObject;
    float limit = 0.0f;
    bool active = false;

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void Update() override;
};

}  // namespace game
