#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/core/mono_behaviour.h"

namespace game {

// The game's achievement keys and the console trophies they stand for. The mobile build never
// asks; every report goes to the error log.
class AchievementTrophyMap : public engine::MonoBehaviour {
public:
    // Filled once per run by Register, never emptied.
    static inline std::map<std::string, int, std::less<>> trophies;

    // Adds the eleven keys. A second call reports the duplicate and leaves the map as it is.
    static void Register();
    // Asks the trophy service that PersistentToggle keeps to unlock the key's trophy; an unknown
    // key, a missing service or a failing toolkit ends in a report.
    static void Unlock(std::string_view key);
};

}  // namespace game
