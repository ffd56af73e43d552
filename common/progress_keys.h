#pragma once

#include <array>

namespace game {

// Progress, one PlayerPrefs integer each; an absent key reads as 0.
inline constexpr const char* PrefGameStarted = "GameStarted";
inline constexpr const char* PrefCollectiblesScene3 = "CollectiblesScene3";
inline constexpr const char* PrefCollectiblesScene5 = "CollectiblesScene5";
inline constexpr const char* PrefCollectiblesScene6 = "CollectiblesScene6";
inline constexpr const char* PrefCollectiblesScene7 = "CollectiblesScene7";
inline constexpr const char* PrefCollectiblesScene8 = "CollectiblesScene8";
inline constexpr const char* PrefCollectiblesScene9 = "CollectiblesScene9";
inline constexpr const char* PrefCollectiblesScene12 = "CollectiblesScene12";
inline constexpr const char* PrefCollectiblesScene13 = "CollectiblesScene13";  // scenes 13 and 14
inline constexpr const char* PrefGoal6Done = "Goal6Done";
inline constexpr const char* PrefGoal1Done = "Goal1Done";
inline constexpr const char* PrefGoal2Done = "Goal2Done";
inline constexpr const char* PrefGoal3Done = "Goal3Done";
inline constexpr const char* PrefGoal4Done = "Goal4Done";
inline constexpr const char* PrefLevelGateOpened = "LevelGateOpened";

inline constexpr int ProgressKeyCount = 15;

// The order of the save record and of every loop over the keys (the reset, the
// mirror). Goal 6 comes before goal 1; do not reorder, saved records depend
// on it.
inline constexpr std::array<const char*, ProgressKeyCount> ProgressKeys = {
    PrefGameStarted,
    PrefCollectiblesScene3,
    PrefCollectiblesScene5,
    PrefCollectiblesScene6,
    PrefCollectiblesScene7,
    PrefCollectiblesScene8,
    PrefCollectiblesScene9,
    PrefCollectiblesScene12,
    PrefCollectiblesScene13,
    PrefGoal6Done,
    PrefGoal1Done,
    PrefGoal2Done,
    PrefGoal3Done,
    PrefGoal4Done,
    PrefLevelGateOpened,
};

// The eight level counters in counter-slot order; their sum is the collectible
// total, which is never stored.
inline constexpr std::array<const char*, 8> CollectibleCounterKeys = {
    PrefCollectiblesScene3, PrefCollectiblesScene5,  PrefCollectiblesScene6,
    PrefCollectiblesScene7, PrefCollectiblesScene8,  PrefCollectiblesScene9,
    PrefCollectiblesScene12, PrefCollectiblesScene13,
};

// Set to 1 at every join or regroup of player two; nothing reads it back.
inline constexpr const char* PlayerTwoJoined = "PlayerTwoJoined";

// Appended to the persistent data path as it stands, hence the leading slash.
inline constexpr const char* SaveFileName = "/progress.sav";
inline constexpr const char* SaveFileMissingLog = "No save file found";

}  // namespace game
