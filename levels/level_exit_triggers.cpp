/*
 * Entry and countdown are split: the trigger callback arms the exit, and the frame update then
 * adds up frame time until the delay is reached.
 */
#include "levels/level_exit_triggers.h"

#include "common/tags.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"

namespace game {

void LevelExitTrigger::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (!other->gameObject().CompareTag(InteractTag)) return;
    triggered = true;
    if (!leaveFadeOff) {
        // Found by its registered name: the fade-in lives in the front end.
        engine::Ref<engine::Behaviour> fade = fadeObject->GetComponent("AlphaRampUp").As<engine::Behaviour>();
        fade->setEnabled(true);
    }
    soundObject->GetComponent<engine::AudioSource>()->Play();
}

void LevelExitTrigger::Update() {
    if (!triggered) return;
    elapsed += engine::Time::deltaTime();
    // At 0.5 s a frame and a delay of 2, the fourth update after entry loads.
    if (!(elapsed < delay)) engine::Application::LoadLevel(targetScene);
}

}  // namespace game
