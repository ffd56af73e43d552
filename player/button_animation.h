#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace game {

// Plays the Jump clip while the engine's own Jump button is held (a playing clip goes on).
class ButtonAnimation : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> animationObject;

    void Update() override;
};

}  // namespace game
