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

// What every zone has: the camera's object, and the flag that player one's entry sets.
class CameraZone : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> followCameraObject;
    bool active = false;

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
};

class CameraDistanceIncreaseZone : public CameraZone {
public:
    float limit = 0.0f;

    void Update() override;
};

class CameraDistanceDecreaseZone : public CameraZone {
public:
    float limit = 0.0f;

    void Update() override;
};

// Holds the distance at its value exactly while player one is inside.
class CameraDistanceSetZone : public CameraZone {
public:
    float value = 0.0f;

    void OnTriggerExit(engine::Ref<engine::Collider> other) override;
    void Update() override;
};

class CameraHeightDecreaseZone : public CameraZone {
public:
    float rate = 0.0f;  // taken off the height per frame
    float limit = 0.0f;

    void Update() override;
};

// Finds the camera's object by name every frame, whatever the scene set.
class CameraHeightIncreaseZone : public CameraZone {
public:
    float limit = 0.0f;

    void Update() override;
};

}  // namespace game
