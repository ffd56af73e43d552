#include "levels/timed_scene_loader.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/scene_manager.h"
#include "levels/screen_fader.h"

namespace game {

void TimedSceneLoader::Start() {
    engine::Debug::Log("Timed scene loader: fading out for scene " + std::to_string(targetScene));
    ScreenFader::instance->StartCoroutine("FadeOutRoutine");
    StartCoroutine("LoadRoutine");
}

engine::Coroutine TimedSceneLoader::LoadRoutine() {
    // The default fade is black after 1 s; the screen stays black a while before the load.
    co_yield engine::WaitForSeconds(2.1f);
    engine::SceneManager::LoadSceneAsync(targetScene);
}

}  // namespace game
