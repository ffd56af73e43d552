#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/transform.h"

namespace game {

// Every launchInterval seconds clones the prefab at the launch point and pushes it along the
// launcher's own forward with a force of kLaunchForce. At most one clone a frame: the time past
// the interval is dropped. A clone without a rigid body is reported and the timer still restarts,
// so a bad prefab never clones every frame.
class PrefabLauncher : public engine::MonoBehaviour {
public:
    static constexpr float kLaunchForce = 1000.0f;

    engine::Ref<engine::Transform> projectilePrefab;
    engine::Ref<engine::GameObject> launchPoint;
    float launchInterval = 1.5f;
    float launchTimer = 0.0f;  // the control switch zone reads and resets it

    void Update() override;
};

}  // namespace game
