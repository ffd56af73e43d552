#pragma once

namespace game {

// The collectible total: the eight level counters read from the store and added up, fresh at
// every call (nothing caches it).
int CollectibleTotal();

// The counter slot that pickups in this build index count into (3 -> 0 ... 13 and 14 -> 7), or
// -1 in a scene that counts nothing.
int CounterSlotForScene(int buildIndex);

}  // namespace game
