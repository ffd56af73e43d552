#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace game {

// Lowers the target's volume from `level` by a third per second of game time. The source
// keeps its volume within 0..1, so a level below 0 plays as silence.
class AudioFadeOut : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> targetObject;  // carries an AudioSource
    float level = 0.0f;
    float appliedVolume = 0.0f;

    void Update() override;
};

// Lowers the target's volume by a fixed step every frame, paused or not.
class AudioVolumeDecay : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> targetObject;

    void Update() override;
};

}  // namespace game
