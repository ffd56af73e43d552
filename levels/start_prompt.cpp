/*
 * Picks option 1 or 2 from the vertical axis, pulses the first text at a size that shows it, and
 * acts on it in the same frame. Start reads the started flag from the preferences, and the first
 * Update reads it once more before acting. With a saved game, option 1 starts LoadRoutine; without
 * one, chosen is set and later Updates return early.
 */
#include "levels/start_prompt.h"

#include <typeinfo>

#include "common/input_names.h"
#include "common/object_names.h"
#include "common/progress_keys.h"
#include "common/scene_indices.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/re_input.h"
#include "engine/math/mathf.h"
#include "engine/render/text_mesh.h"
#include "engine/storage/player_prefs.h"
#include "levels/screen_fader.h"

namespace game {
namespace {

engine::InputPlayer& Required(engine::InputPlayer* player) {
    if (!player) engine::ThrowNullReference(typeid(engine::InputPlayer));
    return *player;
}

}  // namespace

void StartPrompt::Start() {
    input = &Required(engine::ReInput::GetPlayer(PlayerOneInputId));
    savedGame = false;
    option = 1;
    CheckSavedGame();
    firstText->transform().setLocalScale(engine::Vector3(0.1f, 0.1f, 0.1f));
}

void StartPrompt::CheckSavedGame() {
    // This can only set savedGame, so the recheck cannot undo what Start found.
    if (engine::PlayerPrefs::GetInt(PrefGameStarted, 0) == 1) savedGame = true;
}

void StartPrompt::Update() {
    if (savedGame) {
        // An axis at rest changes nothing, so the last push decides the option.
        if (Required(input).GetAxis(MoveVertical) > 0.0f) option = 1;
        if (Required(input).GetAxis(MoveVertical) < 0.0f) option = 2;
    } else if (loading || chosen) {
        return;
    }
    // PingPong climbs to 0.025 and back, 0.5 s each way, so option 1 swings between 0.2 and 0.225.
    float pulse = engine::Mathf::PingPong(engine::Time::time() / 20.0f, 0.025f);
    float size = option == 1 ? 0.2f : 0.075f;
    firstText->transform().setLocalScale(engine::Vector3(size + pulse, size + pulse, size));
    if (!rechecked) {
        CheckSavedGame();
        rechecked = true;
        return;
    }
    if (option == 2) {
        gameObject().SetActive(false);
        return;
    }
    if (option == 1) {
        // loading keeps later frames from starting LoadRoutine a second time.
        if (savedGame && !loading) {
            loading = true;
            StartCoroutine("LoadRoutine");
        } else {
            chosen = true;
        }
    }
}

engine::Coroutine StartPrompt::LoadRoutine() {
    // Run here, not on the fader: hiding the prompt ends the fade and the load together.
    StartCoroutine(ScreenFader::instance->FadeOutRoutine());
    // Waits by the clock, not for the fade itself: if a busy fader dropped the request, the load
    // still follows after duration seconds.
    co_yield engine::WaitForSeconds(ScreenFader::instance->duration);
    engine::SceneManager::LoadSceneAsync(SceneHub);
}

void StartPrompt::ResetPrompt() {
    option = 1;
    firstText->transform().setLocalScale(engine::Vector3(0.1f, 0.1f, 0.1f));
    secondText->transform().setLocalScale(engine::Vector3(0.075f, 0.075f, 0.075f));
    firstText->GetComponent<engine::TextMesh>()->setText(PromptDefaultText);
    thirdText->GetComponent<engine::TextMesh>()->setText(PromptDefaultText);
    secondText->SetActive(false);
    savedGame = false;
}

}  // namespace game
