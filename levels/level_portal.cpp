/*
 * A contact passes the busy check and the tag check, then hands over to a coroutine that fades,
 * waits and loads. The busy flag stays set after the load is requested.
 */
#include "levels/level_portal.h"

#include <string>

#include "common/tags.h"
#include "engine/core/debug.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/collider.h"
#include "levels/screen_fader.h"

namespace game {

void LevelPortal::Awake() {
    if (!sound) sound = GetComponent<engine::AudioSource>();
}

void LevelPortal::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (busy) return;
    engine::Debug::Log("Level portal: contact with '" + other->gameObject().name() + "'");
    if (!other->gameObject().CompareTag(InteractTag)) return;
    // Set before the coroutine starts, so contacts during the wait cannot start a second load.
    busy = true;
    StartCoroutine(LoadRoutine(targetScene));
}

void LevelPortal::ClearBusy() { busy = false; }

engine::Coroutine LevelPortal::LoadRoutine(int sceneIndex) {
    engine::Debug::Log("Level portal: loading scene " + std::to_string(sceneIndex));
    ScreenFader::instance->FadeToBlack();
    sound->Play();
    // A fade duration of 1.5 gives a wait of 2.5 s.
    co_yield engine::WaitForSeconds(ScreenFader::instance->duration + 1.0f);
    engine::SceneManager::LoadSceneAsync(sceneIndex);
}

}  // namespace game
