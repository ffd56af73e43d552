/*
 * Adds a run count to the saved count of each enabled slot and stores the sum when it changes.
 * Start has to fill savedCounts before Update first adds to them.
 */
#include "levels/level_collectible_tally.h"

#include "common/progress_keys.h"
#include "common/scene_indices.h"
#include "engine/core/scene_manager.h"
#include "engine/storage/player_prefs.h"
#include "levels/collectible_pickup.h"
#include "levels/collectible_total.h"

namespace game {

void LevelCollectibleTally::Start() {
    for (size_t slot = 0; slot < CollectibleCounterKeys.size(); ++slot) {
        // Writing the value back creates the key.
        const int value = engine::PlayerPrefs::GetInt(CollectibleCounterKeys[slot], 0);
        engine::PlayerPrefs::SetInt(CollectibleCounterKeys[slot], value);
        savedCounts[slot] = value;
    }
}

void LevelCollectibleTally::Update() {
    const int scene = engine::SceneManager::GetActiveScene().buildIndex;
    // Scene 14 shares scene 13's counter but reads no run count of its own.
    const int slot = scene == SceneLevel14 ? -1 : CounterSlotForScene(scene);
    if (slot >= 0) runCounts.at(slot) = pickupSource->GetComponent<CollectiblePickup>()->perLevelCounts.at(slot);
    for (size_t i = 0; i < currentSums.size(); ++i) {
        // A disabled slot is neither summed nor written, so currentSums keeps what an earlier
        // tally left there.
        if (!slotEnabled[i]) continue;
        // Adding as unsigned makes an overflow wrap round, where signed addition would be
        // undefined. A run count of 3 on a saved 40 gives 43.
        currentSums[i] = static_cast<int>(static_cast<unsigned>(runCounts[i]) + static_cast<unsigned>(savedCounts[i]));
        if (currentSums[i] != previousSums[i]) engine::PlayerPrefs::SetInt(CollectibleCounterKeys[i], currentSums[i]);
    }
    previousSums = currentSums;
}

}  // namespace game
