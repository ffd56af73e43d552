#pragma once
#include "engine/core/mono_behaviour.h"

namespace game {

// The collect behaviour of a collectible item: disabled until the pickup switches it on, then
// lifts the item and shrinks it to nothing while the pickup counts down to its removal.
class CollectibleFlyAway : public engine::MonoBehaviour {
public:
    float riseSpeed = 3.0f;   // units per second, straight up
    float shrinkRate = 1.4f;  // scale taken off per second, down to 0

    void Update() override;
};

}  // namespace game
