#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace game {

// Eases toward its target by deltaTime x speed of the way each frame, playing Run, at a fixed
// height whatever the target's, and kept upright: only the yaw of its rotation stays.
class TargetFollower : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> ownObject;  // this object, refreshed every frame
    engine::Ref<engine::GameObject> animationObject;
    float height = 0.0f;
    int speed = 6;

    void Update() override;
};

// Takes the pitch and roll out of a rotation by zeroing its x and then its z component, each
// written back to the transform (which normalises what it is given).
void KeepUpright(engine::Transform& transform);

}  // namespace game
