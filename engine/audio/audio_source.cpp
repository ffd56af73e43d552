/*
 * Keeps track of what a source is playing by counting time itself, and tells the back end and the
 * trace about it. Public playback calls first run SyncActive, which starts or stops voices when
 * the source has become live or ceased to be. Play fills the single main voice and PlayOneShot
 * adds to a list; Advance moves both along and drops those that have ended. Nothing here asks the
 * back end how far a sound has got.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"

namespace engine {
namespace {
// Frame steps are floats: a voice this close to its end has ended.
constexpr double kEndEpsilon = 1e-6;
}  // namespace

AudioSource::AudioSource() = default;
// The system is handed raw pointers to this source, so it must be told before the object goes
// away.
AudioSource::~AudioSource() { AudioSystem::Instance().Remove(this); }

void AudioSource::OnWorldStateChanged() { AudioSystem::Instance().Add(this); }

// Used by the two play calls, which also write a trace event. Stop, Pause and UnPause write none
// and so ask the back end alone.
bool AudioSource::EventsWanted() { return AudioSystem::Instance().backend().wantsEvents() || Trace::enabled(); }

std::string AudioSource::OwnerName() const { return gameObject_ ? gameObject_->name() : std::string("?"); }

bool AudioSource::Audible() const { return main_.has_value() || !oneShots_.empty(); }

void AudioSource::setVolume(float volume) {
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (Audible()) AudioSystem::Instance().backend().SetVolume(GetInstanceID(), mute_ ? 0.0f : volume_);
}

void AudioSource::setPitch(float pitch) {
    // NaN falls back to normal speed, not to 0, which would hold every voice in place.
    pitch_ = std::isnan(pitch) ? 1.0f : std::clamp(pitch, -3.0f, 3.0f);
    if (Audible()) AudioSystem::Instance().backend().SetPitch(GetInstanceID(), pitch_);
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    if (Audible()) AudioSystem::Instance().backend().SetVolume(GetInstanceID(), mute_ ? 0.0f : volume_);
}

void AudioSource::setSpatialBlend(float blend) {
    spatialBlend_ = std::isnan(blend) ? 0.0f : std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::SyncActive() {
    bool live = gameObject_ && gameObject_->inWorld() && isActiveAndEnabled();
    if (live == live_) return;
    // Stored before Play is called below, because Play runs SyncActive again and must find nothing
    // changed, or the two would call each other without end.
    live_ = live;
    AudioSystem::Instance().SetLive(this, live);
    if (live) {
        if (playOnAwake_ && clip_) Play();
    } else if (Audible()) {
        StopVoices();
    }
}

AudioEvent AudioSource::MakeEvent(AudioEventKind kind, const Voice* voice) const {
    AudioEvent e;
    e.kind = kind;
    e.sourceId = GetInstanceID();
    e.voice = voice ? voice->id : 0;
    e.source = OwnerName();
    // Without a voice the event names the source's current clip, which setClip may have changed
    // since playback began.
    const Ref<AudioClip>& clip = voice ? voice->clip : clip_;
    e.clip = clip ? clip->name() : std::string();
    e.volumeScale = voice ? voice->volumeScale : 1.0f;
    // Mute does not lower this volume; it travels in its own field. A source at 0.5 with a scale
    // of 0.4 reports 0.2.
    e.volume = volume_ * e.volumeScale;
    e.pitch = pitch_;
    e.loop = kind == AudioEventKind::Play && loop_;
    e.mute = mute_;
    e.spatialBlend = spatialBlend_;
    if (gameObject_) e.position = gameObject_->transform().position();
    e.time = Time::timeAsDouble();
    e.realtime = Time::realtimeAsDouble();
    e.frame = Time::frameCount();
    return e;
}

void AudioSource::Play() {
    SyncActive();
    if (!clip_) return;  // the original is silent about it too
    if (!live_) {
        Debug::LogWarning("AudioSource.Play: can not play a disabled audio source ('" + OwnerName() + "')");
        return;
    }
    Voice v;
    v.id = AudioSystem::Instance().NextVoice();
    // The voice keeps its own clip and length, so a later setClip or setLength does not alter what
    // is already playing.
    v.clip = clip_;
    v.length = clip_->length();
    v.position = pitch_ < 0 ? v.length : 0.0;  // a negative pitch plays backwards from the end
    main_ = v;
    paused_ = false;
    if (!EventsWanted()) return;
    AudioEvent e = MakeEvent(AudioEventKind::Play, &*main_);
    AudioSystem::Instance().backend().Play(e);
    if (Trace::enabled())
        Trace::Event("clip_play", {{"source", e.source}, {"clip", e.clip}, {"volume", e.volume}, {"pitch", e.pitch},
                                   {"oneShot", false}});
}

// Leaves the main voice and `paused_` alone: a one-shot added while the source is paused waits for
// UnPause like the rest.
void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volumeScale) {
    SyncActive();
    if (!clip) {
        Debug::LogWarning("AudioSource.PlayOneShot was called with a null AudioClip ('" + OwnerName() + "')");
        return;
    }
    if (!live_) {
        Debug::LogWarning("AudioSource.PlayOneShot: can not play a disabled audio source ('" + OwnerName() + "')");
        return;
    }
    Voice v;
    v.id = AudioSystem::Instance().NextVoice();
    v.clip = clip;
    v.length = clip->length();
    v.volumeScale = std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale);
    const bool wanted = EventsWanted();
    AudioEvent e;
    // Built before the voice is moved into the list, since the move may empty its clip reference.
    if (wanted) e = MakeEvent(AudioEventKind::PlayOneShot, &v);
    // A clip of length 0 is still reported but leaves no voice behind, so it never makes isPlaying
    // true.
    if (v.length > 0) oneShots_.push_back(std::move(v));
    if (!wanted) return;
    AudioSystem::Instance().backend().Play(e);
    if (Trace::enabled())
        Trace::Event("clip_play", {{"source", e.source}, {"clip", e.clip}, {"volume", e.volume}, {"pitch", e.pitch},
                                   {"oneShot", true}});
}

void AudioSource::StopVoices() {
    main_.reset();
    oneShots_.clear();
    // Cleared so that a one-shot started after a stop is not held back by an earlier pause.
    paused_ = false;
    if (AudioSystem::Instance().backend().wantsEvents())
        AudioSystem::Instance().backend().Stop(MakeEvent(AudioEventKind::Stop, nullptr));
}

void AudioSource::Stop() {
    SyncActive();
    StopVoices();  // recorded even when nothing plays: the game asked for it
}

void AudioSource::Pause() {
    SyncActive();
    // With nothing audible the flag stays off, so a pause cannot be set in advance for a later
    // sound.
    if (paused_ || !Audible()) return;
    paused_ = true;
    if (AudioSystem::Instance().backend().wantsEvents())
        AudioSystem::Instance().backend().Pause(MakeEvent(AudioEventKind::Pause, nullptr));
}

void AudioSource::UnPause() {
    SyncActive();
    if (!paused_) return;
    paused_ = false;
    if (AudioSystem::Instance().backend().wantsEvents())
        AudioSystem::Instance().backend().UnPause(MakeEvent(AudioEventKind::UnPause, nullptr));
}

// Looks only at the source's own pause: one held still by AudioListener::pause still counts as
// playing.
bool AudioSource::isPlaying() {
    SyncActive();
    return !paused_ && Audible();
}

float AudioSource::time() {
    SyncActive();
    return main_ ? static_cast<float>(main_->position) : 0.0f;
}

void AudioSource::setTime(float seconds) {
    SyncActive();
    // Moves the main voice only. On a 2 second clip, 5 is cut to 2, and a forward voice that does
    // not loop then ends at the next Advance that is not paused.
    if (main_ && std::isfinite(seconds)) main_->position = std::clamp<double>(seconds, 0.0, main_->length);
}

void AudioSource::Advance(double dt) {
    if (paused_ || (AudioListener::pause() && !ignoreListenerPause_)) return;
    if (main_) {
        Voice& v = *main_;
        v.position += dt * pitch_;
        if (loop_) {
            if (v.length > 0) {
                // Wraps in both directions. For a length of 2, 2.2 becomes 0.2, while -0.2 keeps
                // its sign through fmod and becomes 1.8 on the next line. The length test above
                // avoids fmod by 0, which gives NaN.
                v.position = std::fmod(v.position, v.length);
                if (v.position < 0) v.position += v.length;
            }
        } else if (pitch_ >= 0 ? v.position >= v.length - kEndEpsilon : v.position <= kEndEpsilon) {
            main_.reset();
        }
    }
    // One-shots start at 0 and run forward even at a negative pitch: at -2, a dt of 0.1 moves them
    // on by 0.2. At pitch 0 they stand still and stay in the list.
    double step = dt * std::abs(pitch_);
    for (auto& v : oneShots_) v.position += step;
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [](const Voice& v) { return v.position >= v.length - kEndEpsilon; }),
                    oneShots_.end());
}

}  // namespace engine
