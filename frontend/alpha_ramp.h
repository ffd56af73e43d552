#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace engine {
class Collider;
}

namespace game {

// The object whose material AlphaRamp pulses; looked up by this name every frame.
inline constexpr const char* AlphaRampTargetName = "AlphaRampTarget";

// When the player enters: a pulse of the target's alpha, up by 0.02 on each of 61 frames,
// held until the timer (started at the 50th rise) reaches the hold time, then down by 0.02
// per frame until 7.2 s.
class AlphaRamp : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> target;
    int steps = 0;
    float holdTime = 7.0f;
    float timer = 0.0f;
    bool triggered = false;

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void Update() override;
};

}  // namespace game
