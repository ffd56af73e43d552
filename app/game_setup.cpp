/*
 * Brings up the engine first, then registers the player, level and frontend components in its
 * shared type registry and hands over the tag and layer lists.
 */
#include "app/game_setup.h"

#include "common/layers.h"
#include "common/tags.h"
#include "engine/core/tag_manager.h"
#include "engine/platform/engine_setup.h"
#include "frontend/frontend_components.h"
#include "levels/level_components.h"
#include "player/player_components.h"

namespace game {

void InitGame() {
    // The flag is set before the work starts, so a repeated call returns without registering
    // anything twice.
    static bool done = false;
    if (done) return;
    done = true;
    engine::InitEngine();
    auto& registry = engine::TypeRegistry::Instance();
    RegisterPlayerComponents(registry);
    RegisterLevelComponents(registry);
    RegisterFrontendComponents(registry);
    std::vector<std::string> tags;
    for (const char* t : AllTags) tags.emplace_back(t);
    engine::TagManager::SetTags(std::move(tags));
    std::vector<std::pair<int, std::string>> layers;
    for (const auto& [index, name] : AllLayers) layers.emplace_back(index, name);
    engine::TagManager::SetProjectLayers(layers);
}

}  // namespace game
