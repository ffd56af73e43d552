/*
 * Holds the one headless back end, created on first use and not destroyed.
 */
#include "engine/audio/headless_audio.h"

namespace engine {

HeadlessAudio& HeadlessAudio::Instance() {
    static auto* audio = new HeadlessAudio();
    return *audio;
}

}  // namespace engine
