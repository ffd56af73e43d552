#include "levels/pause_menu_animated.h"

#include <typeinfo>

#include "common/anim_names.h"
#include "common/input_names.h"
#include "common/messages.h"
#include "common/object_names.h"
#include "common/tags.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/input/re_input.h"
#include "engine/render/camera.h"
#include "levels/pause_companion.h"
#include "levels/pause_menu.h"

namespace game {

void PauseMenuAnimated::Start() {
    playerOneInput = engine::ReInput::GetPlayer(PlayerOneInputId);
    playerTwoInput = engine::ReInput::GetPlayer(PlayerTwoInputId);
    resumeSoundObject = engine::GameObject::Find(ResumeSoundName);
}

void PauseMenuAnimated::OnEnable() { enabledFrame_ = engine::Time::frameCount(); }

void PauseMenuAnimated::Update() {
    // Handed over to during this frame: the press that paused is not a resume.
    if (enabledFrame_ == engine::Time::frameCount()) return;
    FindPlayerTwoState(playerTwoState);
    if (resuming) return;
    if (!playerOneInput || !playerTwoInput) engine::ThrowNullReference(typeid(engine::InputPlayer));
    if (playerOneInput->GetButtonUp(Pause) ||
        (playerTwoInput->GetButtonDown(Pause) && PlayerTwoPressCounts(playerTwoState))) {
        pauseAgainRequest = true;
        resumeSoundObject->GetComponent<engine::AudioSource>()->Play();
    }
    // A Confirm in the same frame as a Pause would close the menu after the game had already
    // resumed, and leave nobody to pause it again.
    if (!pauseAgainRequest && (playerOneInput->GetButtonUp(Confirm) ||
                               (playerTwoInput->GetButtonUp(Confirm) && PlayerTwoPressCounts(playerTwoState)))) {
        resuming = true;
        menuAnimator->Play(PauseMenuCloseState, 0, 0.0f);
        GetComponent<engine::Camera>()->GetComponent<PauseCompanion>()->dimmed = false;
        StartCoroutine("ResumeAfterMenu");
    }
    if (!pauseAgainRequest) return;
    pauseAgainRequest = false;
    engine::GameObject::FindGameObjectWithTag(MessageTargetTag)->SendMessage(ResumeGame);
    GetComponent<engine::Camera>()->GetComponent<PauseMenu>()->setEnabled(true);
    engine::Time::setTimeScale(1.0f);
    setEnabled(false);
}

engine::Coroutine PauseMenuAnimated::ResumeAfterMenu() {
    co_yield engine::WaitForSecondsRealtime(kCloseTime);
    engine::Time::setTimeScale(1.0f);
    engine::GameObject::FindGameObjectWithTag(MessageTargetTag)->SendMessage(ResumeGameAfterMenu);
    // Hand back, or the game could not be paused again in this scene.
    resuming = false;
    GetComponent<engine::Camera>()->GetComponent<PauseMenu>()->setEnabled(true);
    setEnabled(false);
}

}  // namespace game
