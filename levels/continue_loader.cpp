#include "levels/continue_loader.h"

#include "common/progress_keys.h"
#include "engine/core/scene_manager.h"
#include "engine/storage/player_prefs.h"

namespace game {

void ContinueLoader::Start() {
    startedCopy = 1;
    // Writing the value back creates the key (0 on a fresh install).
    startedCopy = engine::PlayerPrefs::GetInt(PrefGameStarted, 0);
    engine::PlayerPrefs::SetInt(PrefGameStarted, startedCopy);
}

void ContinueLoader::Update() {
    if (engine::PlayerPrefs::GetInt(PrefGameStarted, 0) == 1) engine::Application::LoadLevel(targetScene);
}

}  // namespace game
