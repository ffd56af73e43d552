#pragma once
#include <array>

#include "common/scene_indices.h"

namespace game {

// The collectible total: the eight level counters read from the store and added up, fresh at
// every call (nothing caches it).
int CollectibleTotal();

// The counter slot that pickups count into, by the active scene's build index: 3 -> 0 ... 12 -> 6,
// 13 and 14 -> 7 (the two share one counter), -1 where nothing is counted.
inline constexpr std::array<int, SceneCount> CounterSlotsByScene = {-1, -1, -1, 0, -1, 1, 2, 3, 4, 5, -1, -1, 6, 7, 7};

// The slot of a build index, -1 for a scene that counts nothing (also outside the build list).
int CounterSlotForScene(int buildIndex);

}  // namespace game
