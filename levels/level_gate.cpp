#include "levels/level_gate.h"

#include "common/messages.h"
#include "common/progress_keys.h"
#include "common/tags.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/storage/player_prefs.h"

namespace game {

void LevelGate::Awake() {
    for (auto* graphic : {&noticeGraphic1, &noticeGraphic2}) {
        engine::Color c = (*graphic)->color();
        c.a = 0.0f;
        (*graphic)->setColor(c);
    }
    if (!sceneLoader) {
        sceneLoader = GetComponent<TimedSceneLoader>();
        sceneLoader->setEnabled(false);
    }
}

void LevelGate::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (!other->gameObject().CompareTag(PlayerTag)) return;
    for (auto* marker : {&marker1, &marker2, &marker3}) {
        if (!(*marker)->GetComponent<engine::Renderer>()->enabled()) {
            refused = true;
            return;
        }
    }
    open = true;
    litObject->GetComponent<engine::Renderer>()->setEnabled(true);
    // Found by its registered name: the fade-in lives in the front end.
    litObject->GetComponent("AlphaRampUp").As<engine::Behaviour>()->setEnabled(true);
    for (auto* revealed : {&revealedObject1, &revealedObject2, &revealedObject3})
        (*revealed)->GetComponent<engine::Renderer>()->setEnabled(true);
    // The message target is looked up for every message; without one the opening stops here,
    // before saving and the sound.
    for (auto* revealed : {&revealedObject1, &revealedObject2, &revealedObject3})
        engine::GameObject::FindGameObjectWithTag(MessageTargetTag)
            ->SendMessage(ObjectRevealed, (*revealed)->GetComponent<engine::Renderer>());
    for (auto* marker : {&marker1, &marker2, &marker3})
        engine::GameObject::FindGameObjectWithTag(MessageTargetTag)
            ->SendMessage(RendererNotice, (*marker)->GetComponent<engine::Renderer>());
    if (saveProgress) {
        engine::PlayerPrefs::SetInt(PrefLevelGateOpened, 1);
        engine::PlayerPrefs::Save();
    }
    openingSoundObject->GetComponent<engine::AudioSource>()->Play();
}

void LevelGate::Update() {
    if (open) {
        musicFadeTimer += engine::Time::deltaTime();
        engine::Ref<engine::AudioSource> music = musicObject->GetComponent<engine::AudioSource>();
        music->setVolume(engine::Mathf::Lerp(music->volume(), 0.0f, musicFadeTimer / musicFadeTime));
        if (!sceneLoader->enabled()) sceneLoader->setEnabled(true);
    }
    if (refused) UpdateNotice();
}

// One frame of the refusal notice: a step in until past the step limit, the hold counted from the
// step that made it fully visible, then a step out every frame for good.
void LevelGate::UpdateNotice() {
    noticeDelayTimer += engine::Time::deltaTime();
    bool holding = false;
    if (noticeDelayTimer < noticeDelay) {
        if (fadeSteps < kNoticeVisibleSteps) return;
        holding = true;
    } else if (fadeSteps > kNoticeStepLimit) {
        holding = true;
    }
    if (!holding) {
        AddAlpha(noticeGraphic1, kNoticeStep);
        AddAlpha(noticeGraphic2, kNoticeStep);
        ++fadeSteps;
        if (fadeSteps < kNoticeVisibleSteps) return;
    }
    noticeHoldTimer += engine::Time::deltaTime();
    if (noticeHoldTimer < noticeHold) return;
    AddAlpha(noticeGraphic1, -kNoticeStep);
    AddAlpha(noticeGraphic2, -kNoticeStep);
}

void LevelGate::AddAlpha(const engine::Ref<engine::Graphic>& graphic, float amount) {
    engine::Color c = graphic->color();
    c.a += amount;
    graphic->setColor(c);
}

}  // namespace game
