/*
 * Renders voices from AudioMixer into float buffers and judges them by pitch, peak level and
 * sample-by-sample sums. Each test starts voices with Play, built through the Event helper, and
 * pulls sound with Mix. Mixing moves the voices forward in time, so the order of Play, Mix, Stop
 * and volume calls decides what a later buffer holds. Buffers are interleaved stereo, left sample
 * first.
 */
#include "engine/platform/audio_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::AudioEvent;
using engine::AudioEventKind;
using engine::AudioMixer;

AudioEvent Event(AudioEventKind kind, int source, const char* clip, float volume = 1.0f, bool loop = false) {
    AudioEvent e;
    e.kind = kind;
    e.sourceId = source;
    e.clip = clip;
    e.volume = volume;
    e.loop = loop;
    return e;
}

std::vector<float> Mix(AudioMixer& m, int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2, 0.0f);
    m.Mix(out.data(), frames);
    return out;
}

// Upward zero crossings of the left channel per second: the tone's frequency.
double Frequency(const std::vector<float>& s, int rate) {
    int crossings = 0;
    // The loop starts at 2 so that s[i - 2] exists. Over 4000 frames at rate 8000, half a second,
    // one crossing counts as 2 Hz, so a tolerance of 4.0 allows about two crossings.
    for (size_t i = 2; i < s.size(); i += 2) crossings += s[i - 2] < 0 && s[i] >= 0;
    return crossings * static_cast<double>(rate) / static_cast<double>(s.size() / 2);
}

// The range counts floats, not frames. An end past the buffer is cut off by the size check, so the
// defaults cover it all.
float Peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    float p = 0;
    for (size_t i = from; i < s.size() && i < to; ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

TEST(AudioMixer, TwoClipsMixAsTheirTonesAtTheirSourcesVolumes) {
    const int rate = 8000;
    AudioMixer jump(rate), coin(rate), both(rate);
    jump.Play(Event(AudioEventKind::Play, 1, "jump"), 1.0f);
    coin.Play(Event(AudioEventKind::Play, 2, "coin", 0.5f), 1.0f);
    both.Play(Event(AudioEventKind::Play, 1, "jump"), 1.0f);
    both.Play(Event(AudioEventKind::Play, 2, "coin", 0.5f), 1.0f);
    std::vector<float> a = Mix(jump, 4000), b = Mix(coin, 4000), ab = Mix(both, 4000);

    EXPECT_NEAR(Frequency(a, rate), AudioMixer::Frequency("jump"), 4.0);
    EXPECT_NEAR(Frequency(b, rate), AudioMixer::Frequency("coin"), 4.0);
    EXPECT_NE(AudioMixer::Frequency("jump"), AudioMixer::Frequency("coin"));
    // The half-volume source peaks at half; the mix is the sum, sample for sample, both ears alike.
    EXPECT_NEAR(Peak(b), Peak(a) * 0.5f, 0.01f);
    for (size_t i = 0; i < ab.size(); ++i) ASSERT_NEAR(ab[i], a[i] + b[i], 1e-6f) << "sample " << i;
    for (size_t i = 0; i < ab.size(); i += 2) ASSERT_EQ(ab[i], ab[i + 1]);
}

TEST(AudioMixer, ClipsEndAtTheirLengthMusicLoopsAndStopSilences) {
    const int rate = 8000;
    AudioMixer m(rate);
    // The second argument is the clip's length in seconds: 0.25 at rate 8000 is 2000 frames, well
    // inside the first mix of 4000.
    m.Play(Event(AudioEventKind::PlayOneShot, 1, "step"), 0.25f);
    m.Play(Event(AudioEventKind::Play, 2, "music", 1.0f, true), 0.5f);
    std::vector<float> first = Mix(m, 4000);  // half a second
    EXPECT_EQ(m.voiceCount(), 1) << "the one-shot ended after its quarter second";
    std::vector<float> later = Mix(m, 8000);
    // Float 8000 is frame 4000 of this buffer, one second after the start. The clip lasts half a
    // second, so sound here must come from looping.
    EXPECT_GT(Peak(later, 8000), 0.05f) << "the music goes on past its length";
    m.Stop(2);
    EXPECT_EQ(Peak(Mix(m, 800)), 0.0f);
    EXPECT_GT(Peak(first), 0.0f);
}

TEST(AudioMixer, ListenerVolumePauseAndANewPlayReplacingTheMainVoice) {
    const int rate = 8000;
    AudioMixer m(rate);
    // Each mix below takes 0.1 seconds, so no two-second clip runs out and upsets the voice
    // counts.
    m.Play(Event(AudioEventKind::Play, 1, "a"), 2.0f);
    float full = Peak(Mix(m, 800));
    m.SetListener(0.25f, false);
    EXPECT_NEAR(Peak(Mix(m, 800)), full * 0.25f, 0.01f);
    m.SetListener(1.0f, true);
    EXPECT_EQ(Peak(Mix(m, 800)), 0.0f) << "a paused listener is silent";
    m.SetListener(1.0f, false);
    m.Play(Event(AudioEventKind::Play, 1, "b"), 2.0f);
    EXPECT_EQ(m.voiceCount(), 1);
    // A one-shot adds a voice beside the source's main one, where a second Play took its place.
    m.Play(Event(AudioEventKind::PlayOneShot, 1, "c"), 2.0f);
    EXPECT_EQ(m.voiceCount(), 2);
    m.Play(Event(AudioEventKind::Play, 3, "muted"), 2.0f);
    m.SetVolume(3, 0.0f);
    // Stopping source 1 has to end its one-shot along with its main voice, or the mix below would
    // not be silent.
    m.Stop(1);
    EXPECT_EQ(Peak(Mix(m, 800)), 0.0f) << "a source at volume 0 is silent";
}

}  // namespace
