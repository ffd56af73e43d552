#pragma once
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace game {

// Keeps chosen level counters at their value when the tally started plus a per-level count read
// from a pickup. Pickups never change that count, so a slot is written on the tally's first frame
// when it differs from what the previous tally left, and then no more.
class LevelCollectibleTally : public engine::MonoBehaviour {
public:
    // Class-wide, for the whole run: they carry over from one scene's tally to the next.
    static inline std::array<int, 8> currentSums{};
    static inline std::array<int, 8> previousSums{};

    std::array<int, 8> runCounts{};
    std::array<int, 8> savedCounts{};
    std::array<bool, 8> slotEnabled{};
    engine::Ref<engine::GameObject> pickupSource;  // carries a CollectiblePickup

    void Start() override;
    void Update() override;
};

}  // namespace game
