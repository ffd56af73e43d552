/*
 * Two ways to fade a source: one follows its own level, the other steps the source's current
 * volume.
 */
#include "frontend/audio_fades.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"

namespace game {

void AudioFadeOut::Update() {
    // From level 1, silence comes after three seconds.
    level -= engine::Time::deltaTime() / 3.0f;
    appliedVolume = level;
    targetObject->GetComponent<engine::AudioSource>()->setVolume(appliedVolume);
}

void AudioVolumeDecay::Update() {
    engine::Ref<engine::AudioSource> source = targetObject->GetComponent<engine::AudioSource>();
    source->setVolume(source->volume() - 0.004f);
}

}  // namespace game
