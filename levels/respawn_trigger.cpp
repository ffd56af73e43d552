/*
 * One contact starts two clocks: ContactRoutine handles the sound and the fades, while Update
 * counts elapsed and moves the player. They share busy, which the routine sets and Update clears.
 * The move at 1.0 s comes 0.2 s before the fade back begins.
 */
#include "levels/respawn_trigger.h"

#include "common/messages.h"
#include "common/object_names.h"
#include "common/tags.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"

namespace game {

void RespawnTrigger::Start() {
    fader = ScreenFader::instance;
    delay = kStartDelay;
}

void RespawnTrigger::OnTriggerEnter(engine::Ref<engine::Collider> other) { StartCoroutine(ContactRoutine(other)); }

engine::Coroutine RespawnTrigger::ContactRoutine(engine::Ref<engine::Collider> other) {
    if (other->tag() != PlayerTag) co_return;
    busy = true;
    soundObject = engine::GameObject::Find(RespawnSoundName);
    soundObject->GetComponent<engine::AudioSource>()->Play();
    fader->FadeToBlack();
    // Each contact has its own wait: contacts at 0 and 0.5 s fade back at 1.2 and 1.7 s.
    co_yield engine::WaitForSeconds(kFadeBackWait);
    fader->FadeFromBlack();
}

// Reached by its registered name: the follow camera lives with the players.
engine::Ref<engine::Behaviour> RespawnTrigger::FollowCamera() const {
    return player->GetComponent(FollowCameraComponentName).As<engine::Behaviour>();
}

void RespawnTrigger::Update() {
    if (!busy) return;
    elapsed += engine::Time::deltaTime();
    // Repeated every busy frame, so the camera stays held even if something else enables it
    // meanwhile.
    FollowCamera()->setEnabled(false);
    if (elapsed < delay) return;
    if (messageTarget) messageTarget->SendMessage(Respawn);
    else player->transform().setPosition(spawnPosition);
    FollowCamera()->setEnabled(true);
    // Without this reset the next contact would respawn the player on its first busy frame.
    elapsed = 0.0f;
    busy = false;
}

}  // namespace game
