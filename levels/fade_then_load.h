#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace game {

// Raises a renderer's alpha every frame and loads its scene once the duration has passed.
class FadeThenLoad : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> fadedObject;
    int targetScene = 0;
    float duration = 4.0f;
    float elapsed = 0.0f;

    void Update() override;
};

}  // namespace game
