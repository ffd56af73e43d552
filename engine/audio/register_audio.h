#pragma once
#include "engine/core/type_registry.h"

namespace engine {
// AudioSource, AudioListener and the AudioClip asset kind.
void RegisterAudioComponents(TypeRegistry& registry);
}
