/*
 * Synthesizes sound as decaying or steady sine tones held in a list of voices. Play adds a voice,
 * the setters change the voices that carry a given source id, and Mix steps each running voice
 * sample by sample, calling Sample for its value, then drops the finished ones. List order is age,
 * which decides which voice is evicted when the list is full.
 */
#include "engine/platform/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr double kEdge = 0.01;        // seconds of fade in and out, so tones do not click
constexpr double kNote = 0.5;         // a looping voice's notes
constexpr float kLevel = 0.25f;       // headroom for a few voices at once
}  // namespace

// The hash picks one of 24 semitones, so different names can share a tone: 0 gives 220 Hz, 12
// gives 440 Hz and 23 about 831 Hz.
float AudioMixer::Frequency(std::string_view clip) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : clip) h = (h ^ c) * 16777619u;
    int semitone = static_cast<int>(h % 24u);
    return 220.0f * std::pow(2.0f, static_cast<float>(semitone) / 12.0f);
}

void AudioMixer::Play(const AudioEvent& e, float length) {
    bool oneShot = e.kind == AudioEventKind::PlayOneShot;
    if (!oneShot) Stop(e.sourceId);
    if (length <= 0 || !std::isfinite(length)) return;
    if (static_cast<int>(voices_.size()) >= kMaxVoices) voices_.erase(voices_.begin());  // the oldest goes
    Voice v;
    v.sourceId = e.sourceId;
    v.oneShot = oneShot;
    v.frequency = Frequency(e.clip);
    v.length = length;
    // Sample multiplies by volumeScale again, so it is divided out here and SetVolume can later
    // replace the level alone: volume 0.4 with scale 0.5 is stored as 0.8. A zero scale skips the
    // division and stays silent through Sample.
    v.volume = e.mute ? 0.0f : e.volume / (e.volumeScale != 0 ? e.volumeScale : 1.0f);
    v.volumeScale = e.volumeScale;
    v.pitch = e.pitch;
    v.loop = e.loop && !oneShot;
    voices_.push_back(v);
}

void AudioMixer::Stop(int sourceId) {
    std::erase_if(voices_, [&](const Voice& v) { return v.sourceId == sourceId; });
}
void AudioMixer::Pause(int sourceId) {
    for (Voice& v : voices_)
        if (v.sourceId == sourceId) v.paused = true;
}
void AudioMixer::UnPause(int sourceId) {
    for (Voice& v : voices_)
        if (v.sourceId == sourceId) v.paused = false;
}
void AudioMixer::SetVolume(int sourceId, float volume) {
    for (Voice& v : voices_)
        if (v.sourceId == sourceId) v.volume = volume;
}
void AudioMixer::SetPitch(int sourceId, float pitch) {
    for (Voice& v : voices_)
        if (v.sourceId == sourceId) v.pitch = pitch;
}
void AudioMixer::SetListener(float volume, bool paused) {
    listenerVolume_ = volume;
    listenerPaused_ = paused;
}

float AudioMixer::Sample(const Voice& v) const {
    double t = v.position;
    double envelope;
    if (v.loop) {
        // Music: a soft note every half second, decaying.
        double inNote = std::fmod(t, kNote);
        // The note rises over the first 0.01 s and has decayed to about 0.14 of its level when the
        // next one starts.
        envelope = std::min(1.0, inNote / kEdge) * std::exp(-4.0 * inNote);
    } else {
        // The smallest term wins: full level in the middle, a ramp at both ends. A 0.01 s clip
        // peaks at only half level.
        envelope = std::min({1.0, t / kEdge, (v.length - t) / kEdge});
    }
    envelope = std::max(0.0, envelope);
    double tone = std::sin(kTwoPi * v.frequency * t);
    return static_cast<float>(tone * envelope) * kLevel * v.volume * v.volumeScale;
}

void AudioMixer::Mix(float* out, int frames) {
    if (listenerPaused_) return;  // a paused listener holds every voice where it is
    const double dt = 1.0 / sampleRate_;
    for (Voice& v : voices_) {
        if (v.paused) continue;
        for (int i = 0; i < frames; ++i) {
            if (v.position >= v.length) {
                if (!v.loop) break;
                // The overshoot is kept, so the loop stays in time: 2.01 s into a 2 s clip becomes
                // 0.01 s.
                v.position = std::fmod(v.position, v.length);
            }
            float s = Sample(v) * listenerVolume_;
            out[2 * i] += s;
            out[2 * i + 1] += s;
            // Pitch scales the clip's clock, so 2 doubles the frequency and halves the duration. A
            // negative pitch counts as 0 and the voice stands still.
            v.position += dt * std::max(0.0f, v.pitch);
        }
    }
    // Finished voices go after the loop, since erasing inside it would invalidate its iterator.
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.position >= v.length; });
    // The clamp comes after all voices are summed and also covers what the caller already had in
    // the buffer.
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine
