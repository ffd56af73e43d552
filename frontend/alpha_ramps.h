#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/math/color.h"

namespace engine {
class Collider;
}

namespace game {

// Adds `step` to one channel of the object's own material colour, unclamped.
void StepMaterialChannel(engine::GameObject& object, float engine::Color::*channel, float step);

// The per-frame ramps: each step is applied once per Update, whatever the frame's length
// or the time scale (they were tuned at the frame rate and keep running while paused).

// Raises the target's alpha every frame; also the fade-in that exits and gates switch on.
class AlphaRampUp : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> targetObject;
    float rate = 1.3f;

    void Awake() override;
    void Update() override;
};

class AlphaRampDown : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> targetObject;
    float rate = 0.0f;

    void Update() override;
};

// Lowers the target's alpha every frame once the delay has passed.
class DelayedAlphaFadeOut : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> targetObject;
    float rate = 0.0f;
    float delay = 1.0f;
    float timer = 0.0f;

    void Update() override;
};

// After the delay: raises A's alpha and brightens B and C, every frame.
class ColorRamp : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> objectA;
    engine::Ref<engine::GameObject> objectB;
    engine::Ref<engine::GameObject> objectC;
    float rate = 0.0f;
    float delay = 1.0f;
    float timer = 0.0f;

    void Update() override;
};

// Raises the target's alpha each frame for `duration` after an Interact collider enters.
// The timer is never reset, so a later entry ramps for one frame only.
class TagTriggeredAlphaRamp : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> targetObject;
    bool triggered = false;
    float duration = 2.0f;
    float timer = 0.0f;

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void Update() override;
};

}  // namespace game
