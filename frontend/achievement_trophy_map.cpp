/*
 * Numbers the achievement keys as trophies and passes unlock requests on to the trophy service.
 * Register has to run before Unlock, because Unlock looks keys up in the static map that Register
 * fills. Unlock logs its progress and turns a standard exception into a log line.
 */
#include "frontend/achievement_trophy_map.h"

#include <exception>

#include "common/presentation_names.h"
#include "engine/core/debug.h"
#include "frontend/trophy_service.h"
#include "levels/persistent_toggle.h"

namespace game {

void AchievementTrophyMap::Register() {
    // Looks for all the keys before adding the first, so a repeated call changes nothing.
    for (const char* key : AchievementKeys) {
        if (trophies.count(key)) {
            engine::Debug::LogError(std::string("AchievementTrophyMap: '") + key +
                                    "' is registered already; the map stays as it is");
            return;
        }
    }
    // Numbers follow the order of AchievementKeys from 1, so the third key gets 3; reordering that
    // list renumbers the trophies.
    int trophy = 1;
    for (const char* key : AchievementKeys) trophies.emplace(key, trophy++);
}

void AchievementTrophyMap::Unlock(std::string_view key) {
    // Copied outside the try so that the catch block can still name the key.
    const std::string name(key);
    try {
        engine::Debug::LogError("AchievementTrophyMap: unlock requested for '" + name + "'");
        auto it = trophies.find(key);
        if (it == trophies.end()) {
            engine::Debug::LogError("AchievementTrophyMap: unknown achievement '" + name + "'");
            return;
        }
        engine::Debug::LogError("AchievementTrophyMap: '" + name + "' is trophy " + std::to_string(it->second));
        engine::Ref<TrophyService> service = PersistentToggle::trophyService.As<TrophyService>();
        if (service->TryUnlockTrophy(it->second))
            engine::Debug::LogError("AchievementTrophyMap: unlocked '" + name + "'");
        else
            engine::Debug::LogError("AchievementTrophyMap: unlock of '" + name + "' failed: the toolkit refused it");
    } catch (const std::exception& e) {
        engine::Debug::LogError("AchievementTrophyMap: unlock of '" + name + "' failed: " + e.what());
    }
}

}  // namespace game
