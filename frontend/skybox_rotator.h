#pragma once
#include "engine/core/mono_behaviour.h"

namespace game {

// Turns the scene's sky: its rotation float follows the game time times the speed, unbounded.
class SkyboxRotator : public engine::MonoBehaviour {
public:
    float speed = 0.0f;
    void Update() override;
};

}  // namespace game
