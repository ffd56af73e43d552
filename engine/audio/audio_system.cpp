#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/headless_audio.h"
#include "engine/core/time.h"

namespace engine {

AudioSystem& AudioSystem::Instance() {
    // Never destroyed: sources may be released during static destruction.
    static auto* system = new AudioSystem();
    return *system;
}

AudioSystem::AudioSystem() : backend_(&HeadlessAudio::Instance()) {}

void AudioSystem::SetBackend(AudioBackend* backend) {
    backend_ = backend ? backend : &HeadlessAudio::Instance();
}

void AudioSystem::Remove(AudioSource* source) {
    auto it = std::find(sources_.begin(), sources_.end(), source);
    if (it != sources_.end()) sources_.erase(it);
}

void AudioSystem::PollInput(double) {
    double dt = Time::unscaledDeltaTime();
    for (size_t i = 0; i < sources_.size(); ++i) {
        AudioSource* s = sources_[i];
        // A source that starts on awake just now has not played yet.
        bool wasLive = s->live_;
        s->SyncActive();
        if (wasLive && s->live_) s->Advance(dt);
    }
}

void AudioSystem::Render() {
    for (size_t i = 0; i < sources_.size(); ++i) sources_[i]->SyncActive();
}

void AudioSystem::OnComponentDestroyed(Component* component) {
    if (auto* s = dynamic_cast<AudioSource*>(component)) Remove(s);
}

void AudioSystem::OnActiveChanged(GameObject* object) {
    for (auto& c : object->components())
        if (auto* s = dynamic_cast<AudioSource*>(c.get())) s->SyncActive();
}

void AudioSystem::Reset() {
    nextVoice_ = 1;
    AudioListener::ResetGlobals();
    backend_->Reset();
    if (backend_ != &HeadlessAudio::Instance()) HeadlessAudio::Instance().Reset();
}

}  // namespace engine
