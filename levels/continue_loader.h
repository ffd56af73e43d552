#pragma once
#include "engine/core/mono_behaviour.h"

namespace game {

// Loads its scene on every frame on which a game has been started.
class ContinueLoader : public engine::MonoBehaviour {
public:
    int targetScene = 0;
    int startedCopy = 0;  // nothing reads it

    void Start() override;
    void Update() override;
};

}  // namespace game
