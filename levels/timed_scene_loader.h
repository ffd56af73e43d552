#pragma once
#include "common/scene_indices.h"
#include "engine/core/mono_behaviour.h"

namespace game {

// Fades to black and loads its scene in the background as soon as it starts (the title
// menu's start and the opened level gate switch it on).
class TimedSceneLoader : public engine::MonoBehaviour {
public:
    int targetScene = SceneNewGame;

    void Start() override;
    engine::Coroutine LoadRoutine();
};

}  // namespace game
