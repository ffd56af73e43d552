/*
 * Maps each audio event kind to a fixed name, with "?" for a value outside the enumeration.
 */
#include "engine/audio/audio_backend.h"

namespace engine {

const char* AudioEventKindName(AudioEventKind kind) {
    switch (kind) {
        case AudioEventKind::Play: return "Play";
        case AudioEventKind::PlayOneShot: return "PlayOneShot";
        case AudioEventKind::Stop: return "Stop";
        case AudioEventKind::Pause: return "Pause";
        case AudioEventKind::UnPause: return "UnPause";
    }
    return "?";
}

}  // namespace engine
