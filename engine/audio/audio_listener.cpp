/*
 * Keeps the master volume and pause as process-wide values and passes both to the audio back end
 * whenever either is set.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"

namespace engine {
namespace {
float g_volume = 1.0f;
bool g_paused = false;
}  // namespace

float AudioListener::volume() { return g_volume; }

void AudioListener::setVolume(float volume) {
    // NaN is caught first because std::clamp would hand it straight back.
    g_volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    AudioSystem::Instance().backend().SetListener(g_volume, g_paused);
}

bool AudioListener::pause() { return g_paused; }

void AudioListener::setPause(bool paused) {
    g_paused = paused;
    AudioSystem::Instance().backend().SetListener(g_volume, g_paused);
}

void AudioListener::ResetGlobals() {
    g_volume = 1.0f;
    g_paused = false;
}

}  // namespace engine
