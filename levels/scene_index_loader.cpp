/*
 * Hands targetScene straight to LoadLevel, with no check of its value here.
 */
#include "levels/scene_index_loader.h"

#include "engine/core/scene_manager.h"

namespace game {

void SceneIndexLoader::LoadConfiguredScene() { engine::Application::LoadLevel(targetScene); }

}  // namespace game
