#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

// Plays clips. Playback runs on real time (Time::unscaledDeltaTime), so sounds go
// on while the game is paused by the time scale. A source stops when its object
// goes inactive or it is disabled; with playOnAwake it plays its clip each time it
// becomes active and enabled (at once for SetActive, otherwise at the latest
// before the next frame's Start; any call on the source catches up first).
class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    Ref<AudioClip> clip() const { return clip_; }
    // What plays on stays; the next Play uses the new clip.
    void setClip(Ref<AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void setVolume(float volume);  // kept within 0..1
    float pitch() const { return pitch_; }
    void setPitch(float pitch);  // kept within -3..3
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool value) { playOnAwake_ = value; }
    bool mute() const { return mute_; }
    void setMute(bool mute);
    float spatialBlend() const { return spatialBlend_; }
    void setSpatialBlend(float blend);  // 0 = 2D .. 1 = 3D
    bool ignoreListenerPause() const { return ignoreListenerPause_; }
    void setIgnoreListenerPause(bool value) { ignoreListenerPause_ = value; }

    // From the start, also when already playing. Without a clip nothing plays.
    void Play();
    // On top of whatever plays; leaves clip alone.
    void PlayOneShot(Ref<AudioClip> clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();

    // Playing and not paused: the clip (for its length / |pitch|, forever when looping) or a one-shot.
    bool isPlaying();
    // Seconds into the clip.
    float time();
    void setTime(float seconds);

private:
    friend class AudioSystem;
    // The system looks at it again (it may have come to life or left).
    void OnWorldStateChanged() override;
    struct Voice {
        int id = 0;
        Ref<AudioClip> clip;
        double length = 0;
        double position = 0;  // seconds into the clip
        float volumeScale = 1.0f;
    };
    // Notices activation and deactivation; the system and every call run it first.
    void SyncActive();
    // Moves playback on by `dt` seconds of real time.
    void Advance(double dt);
    AudioEvent MakeEvent(AudioEventKind kind, const Voice* voice) const;
    // Whether anyone takes events: the back end, or the trace.
    static bool EventsWanted();
    void StopVoices();
    std::string OwnerName() const;
    bool Audible() const;

    Ref<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool mute_ = false;
    float spatialBlend_ = 0.0f;
    bool ignoreListenerPause_ = false;

    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
    bool paused_ = false;
    bool live_ = false;
    bool pending_ = false, listed_ = false;  // the system's bookkeeping
};

}  // namespace engine
