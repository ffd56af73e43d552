/*
 * Adds up the collectible counters kept in PlayerPrefs and maps a scene's build index to the
 * counter it feeds.
 */
#include "levels/collectible_total.h"

#include "common/progress_keys.h"
#include "engine/storage/player_prefs.h"

namespace game {

// Ties table positions to the named scene indices at compile time, so renumbering one of these
// scenes without moving its slot stops the build.
static_assert(CounterSlotsByScene[SceneLevel3] == 0 && CounterSlotsByScene[SceneLevel5] == 1 &&
              CounterSlotsByScene[SceneLevel6] == 2 && CounterSlotsByScene[SceneLevel7] == 3 &&
              CounterSlotsByScene[SceneLevel8] == 4 && CounterSlotsByScene[SceneLevel9] == 5 &&
              CounterSlotsByScene[SceneLevel12] == 6 && CounterSlotsByScene[SceneLevel13] == 7 &&
              CounterSlotsByScene[SceneLevel14] == 7 && CounterSlotsByScene[SceneHub] == -1);

int CollectibleTotal() {
    // A doctored store could hold counters that overflow an int sum: wrap instead.
    unsigned total = 0;
    for (const char* key : CollectibleCounterKeys) total += static_cast<unsigned>(engine::PlayerPrefs::GetInt(key, 0));
    return static_cast<int>(total);
}

int CounterSlotForScene(int buildIndex) {
    // The range test must precede the cast, which would turn -1 into a huge index.
    if (buildIndex < 0 || buildIndex >= SceneCount) return -1;
    return CounterSlotsByScene[static_cast<size_t>(buildIndex)];
}

}  // namespace game
