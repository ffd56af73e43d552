/*
 * Advances playing audio sources by the frame's unscaled time and keeps two lists of them: those
 * waiting for a look and those that are live. The pending_ and listed_ flags on a source mirror
 * its place in the lists, so a repeated Add or SetLive ends early without a search. PollInput and
 * Render drain the waiting list through SyncActive, while OnActiveChanged drains it for one
 * object.
 */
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

void AudioSystem::Add(AudioSource* source) {
    if (!source->alive()) return Remove(source);
    if (source->pending_) return;
    source->pending_ = true;
    pending_.push_back(source);
}

void AudioSystem::Remove(AudioSource* source) {
    // The flag promises that find succeeds. Erasing end() would be undefined, so a flag and its
    // list must change together.
    if (source->pending_) pending_.erase(std::find(pending_.begin(), pending_.end(), source));
    if (source->listed_) live_.erase(std::find(live_.begin(), live_.end(), source));
    source->pending_ = source->listed_ = false;
}

void AudioSystem::SetLive(AudioSource* source, bool live) {
    live = live && source->alive();
    if (live == source->listed_) return;
    source->listed_ = live;
    if (live) live_.push_back(source);
    else live_.erase(std::find(live_.begin(), live_.end(), source));
}

void AudioSystem::LookAtPending(const GameObject* object) {
    // Looking may play or stop a clip, which calls the back end but no game code.
    for (size_t i = 0; i < pending_.size();) {
        AudioSource* s = pending_[i];
        if (object && &s->gameObject() != object) {
            ++i;
            continue;
        }
        // Taken out and unflagged before the look, so a source added again during SyncActive is
        // queued afresh. The index stays, as the next element has moved into its place.
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        s->pending_ = false;
        s->SyncActive();
    }
}

void AudioSystem::PollInput(double) {
    double dt = Time::unscaledDeltaTime();
    // Those live before this look move on; a source that starts on awake just now has not played yet.
    pass_ = live_;
    LookAtPending(nullptr);
    // Walks a copy, so changes to live_ cannot upset the loop; listed_ skips a source that has
    // left since the copy was made.
    for (AudioSource* s : pass_)
        if (s->listed_) s->Advance(dt);
}

void AudioSystem::Render() { LookAtPending(nullptr); }

void AudioSystem::OnActiveChanged(GameObject* object) { LookAtPending(object); }

void AudioSystem::Reset() {
    // Flags are cleared through the lists before these are emptied; a source left flagged would be
    // turned away by Add or SetLive later.
    for (AudioSource* s : pending_) s->pending_ = false;
    for (AudioSource* s : live_) s->listed_ = false;
    pending_.clear();
    live_.clear();
    nextVoice_ = 1;
    AudioListener::ResetGlobals();
    backend_->Reset();
    if (backend_ != &HeadlessAudio::Instance()) HeadlessAudio::Instance().Reset();
}

}  // namespace engine
