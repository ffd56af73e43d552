/*
 * Turns a pause press or a RequestPause call into one hand-over to PauseMenuAnimated. Update
 * gathers both in pauseRequest, then sends the message, enables the other controller, stops time
 * and disables itself, so the two take turns. The free functions serve both controllers, each
 * keeping its own cached player two.
 */
#include "levels/pause_menu.h"

#include <typeinfo>

#include "common/input_names.h"
#include "common/messages.h"
#include "common/object_names.h"
#include "common/tags.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/input/re_input.h"
#include "engine/render/camera.h"
#include "levels/pause_companion.h"
#include "levels/pause_menu_animated.h"
#include "player/player_two_respawn.h"

namespace game {

// Searches only while the cached reference is empty, so calling it each frame also finds a player
// two that appears later.
void FindPlayerTwoState(engine::Ref<PlayerTwoRespawn>& state) {
    if (state) return;
    if (auto two = engine::GameObject::FindGameObjectWithTag(PlayerTwoTag)) state = two->GetComponent<PlayerTwoRespawn>();
}

bool PlayerTwoPressCounts(const engine::Ref<PlayerTwoRespawn>& state) {
    if (!state) {
        if (engine::GameObject::FindGameObjectWithTag(PlayerTwoTag)) engine::ThrowNullReference(typeid(PlayerTwoRespawn));
        return false;
    }
    // Strictly after the join: the press that joined does not also pause.
    return state->joined && engine::Time::timeSinceLevelLoad() > state->joinTime;
}

void PauseMenu::Start() {
    playerOneInput = engine::ReInput::GetPlayer(PlayerOneInputId);
    playerTwoInput = engine::ReInput::GetPlayer(PlayerTwoInputId);
    pauseSoundObject = engine::GameObject::Find(PauseSoundName);
    GetComponent<engine::Camera>()->GetComponent<PauseCompanion>()->setEnabled(true);
}

void PauseMenu::OnEnable() { enabledFrame_ = engine::Time::frameCount(); }

void PauseMenu::Update() {
    // Handed back to during this frame: the press that resumed is not a new pause.
    if (enabledFrame_ == engine::Time::frameCount()) return;
    FindPlayerTwoState(playerTwoState);
    if (!playerOneInput || !playerTwoInput) engine::ThrowNullReference(typeid(engine::InputPlayer));
    // Player one acts on the release, player two on the press. PlayerTwoPressCounts comes last
    // because it can throw; it runs only when player two has really pressed.
    if (playerOneInput->GetButtonUp(Pause) ||
        (playerTwoInput->GetButtonDown(Pause) && PlayerTwoPressCounts(playerTwoState))) {
        pauseRequest = true;
        pauseSoundObject->GetComponent<engine::AudioSource>()->Play();
    }
    if (!pauseRequest) return;
    // Cleared before the hand-over, or the game would pause again soon after the resume.
    pauseRequest = false;
    engine::GameObject::FindGameObjectWithTag(MessageTargetTag)->SendMessage(PauseGame);
    GetComponent<engine::Camera>()->GetComponent<PauseMenuAnimated>()->setEnabled(true);
    engine::Time::setTimeScale(0.0f);
    setEnabled(false);
}

// A request made while the menu is open stays set and pauses the game again after the resume.
void PauseMenu::RequestPause() {
    if (!pauseRequest) pauseRequest = true;
}

}  // namespace game
