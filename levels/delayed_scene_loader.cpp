/*
 * Adds up frame time and loads SceneTitle once the delay is reached.
 */
#include "levels/delayed_scene_loader.h"

#include "common/scene_indices.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"

namespace game {

void DelayedSceneLoader::Update() {
    elapsed += engine::Time::deltaTime();
    // Written as a negation, the test also passes when either value is NaN.
    if (!(elapsed < delay)) engine::Application::LoadLevel(SceneTitle);
}

}  // namespace game
