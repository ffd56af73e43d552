#include "levels/collectible_total.h"

#include "common/progress_keys.h"
#include "common/scene_indices.h"
#include "engine/storage/player_prefs.h"

namespace game {

int CollectibleTotal() {
    // Wraps like the original's int sum instead of overflowing on a doctored store.
    unsigned total = 0;
    for (const char* key : CollectibleCounterKeys) total += static_cast<unsigned>(engine::PlayerPrefs::GetInt(key, 0));
    return static_cast<int>(total);
}

int CounterSlotForScene(int buildIndex) {
    switch (buildIndex) {
        case SceneLevel3: return 0;
        case SceneLevel5: return 1;
        case SceneLevel6: return 2;
        case SceneLevel7: return 3;
        case SceneLevel8: return 4;
        case SceneLevel9: return 5;
        case SceneLevel12: return 6;
        case SceneLevel13:
        case SceneLevel14: return 7;  // the two share one counter
        default: return -1;
    }
}

}  // namespace game
