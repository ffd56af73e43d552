#pragma once
#include "engine/core/mono_behaviour.h"

namespace game {

// Loads the title scene once its delay has passed in game time.
class DelayedSceneLoader : public engine::MonoBehaviour {
public:
    float delay = 3.0f;
    float elapsed = 0.0f;

    void Update() override;
};

}  // namespace game
