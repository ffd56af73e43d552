#pragma once
#include "engine/core/mono_behaviour.h"

namespace game {

// Loads its scene when a scene event calls it.
class SceneIndexLoader : public engine::MonoBehaviour {
public:
    int targetScene = 0;

    void LoadConfiguredScene();
};

}  // namespace game
