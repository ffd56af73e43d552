#pragma once
#include "engine/core/mono_behaviour.h"

namespace game {

// Skips ahead once a skip button has been held on 200 frames, consecutive or not.
class SkipToScene : public engine::MonoBehaviour {
public:
    int count = 0;
    int targetScene = 0;

    void Update() override;
};

}  // namespace game
