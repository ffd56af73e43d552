#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

// The sound the desktop plays, in software: each clip is a tone of its length whose pitch comes
// from its name (the game ships no sound files), mixed at its source's level, through the
// listener's volume and pause. A looping voice (music) repeats its tone as soft notes. Not
// thread-safe: the audio device's caller locks around it.
class AudioMixer {
public:
    static constexpr int kMaxVoices = 64;

    explicit AudioMixer(int sampleRate = 48000) : sampleRate_(sampleRate) {}

    // The tone's frequency for a clip name: fixed per name, within two octaves above 220 Hz.
    static float Frequency(std::string_view clip);

    // Play replaces the source's main voice; PlayOneShot adds one. `length` is the clip's.
    void Play(const AudioEvent& event, float length);
    void Stop(int sourceId);
    void Pause(int sourceId);
    void UnPause(int sourceId);
    void SetVolume(int sourceId, float volume);
    void SetPitch(int sourceId, float pitch);
    void SetListener(float volume, bool paused);
    void Clear() { voices_.clear(); }

    // Adds the next `frames` stereo frames (interleaved left, right) to `out`, each in -1..1.
    void Mix(float* out, int frames);
    int voiceCount() const { return static_cast<int>(voices_.size()); }
    int sampleRate() const { return sampleRate_; }

private:
    struct Voice {
        int sourceId = 0;
        bool oneShot = false;
        float frequency = 440.0f;
        double length = 0;    // seconds
        double position = 0;  // seconds into the clip
        float volume = 1.0f;  // the source's level
        float volumeScale = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool paused = false;
    };
    float Sample(const Voice& v) const;

    int sampleRate_;
    std::vector<Voice> voices_;
    float listenerVolume_ = 1.0f;
    bool listenerPaused_ = false;
};

}  // namespace engine
