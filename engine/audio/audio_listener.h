#pragma once
#include "engine/core/component.h"

namespace engine {

// The ears of the scene. The master volume and pause are class-wide, as in the original.
class AudioListener : public Behaviour {
public:
    static float volume();
    static void setVolume(float volume);  // kept within 0..1
    // While paused, sources stand still, except those that ignore the listener's pause.
    static bool pause();
    static void setPause(bool paused);

    // A fresh run: full volume, not paused.
    static void ResetGlobals();
};

}  // namespace engine
