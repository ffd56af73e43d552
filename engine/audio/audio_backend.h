#pragma once
#include <string>

#include "engine/math/vector3.h"

namespace engine {

enum class AudioEventKind { Play, PlayOneShot, Stop, Pause, UnPause };
const char* AudioEventKindName(AudioEventKind kind);

// What an AudioSource asks of the back end, stamped with the clocks of the frame.
struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    int sourceId = 0;       // instance id of the AudioSource
    int voice = 0;          // Play and PlayOneShot: the new voice's id
    std::string source;     // the source's object name
    std::string clip;       // the clip played; for Stop, Pause and UnPause the source's clip
    float volume = 1.0f;    // the source's volume times volumeScale
    float volumeScale = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    float spatialBlend = 0.0f;
    Vector3 position;
    double time = 0;        // game time
    double realtime = 0;
    int frame = 0;
};

// Where sounds go: the headless recorder by default; the desktop window puts a
// device behind the same calls. A source has at most one main voice (a new Play
// replaces it) and any number of one-shot voices; Stop, Pause and UnPause act on
// all of a source's voices. Voices that reach their end simply end.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // False when nothing would look at the events: sources then build none.
    virtual bool wantsEvents() const { return true; }
    virtual void Play(const AudioEvent& event) = 0;  // Play and PlayOneShot
    virtual void Stop(const AudioEvent& event) = 0;
    virtual void Pause(const AudioEvent& event) = 0;
    virtual void UnPause(const AudioEvent& event) = 0;
    // A playing source's level changed (mute gives 0); voices keep their own volumeScale.
    virtual void SetVolume(int sourceId, float volume) {}
    virtual void SetPitch(int sourceId, float pitch) {}
    // AudioListener.volume and AudioListener.pause.
    virtual void SetListener(float volume, bool paused) {}
    // A fresh run: every voice goes silent.
    virtual void Reset() {}
};

}  // namespace engine
