#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/ui/graphic.h"

namespace engine {
class Collider;
}

namespace game {

// The hint panels: two UI graphics fade in after a delay, hold, and fade out. Alpha moves in
// fixed steps per rendered frame (a fade-in lasts about a second at 60 fps, two at 30), while
// delays and holds are timers in seconds. The fade-in makes at most 61 steps of 0.02 (up to
// 1.22, never clamped) and the hold starts at its 50th step. The members differ in what lets
// them run, their delay, hold and fade-out step, and one extra step of the delayed member.
class HintPanelFaderBase : public engine::MonoBehaviour {
public:
    static constexpr float kFadeInStep = 0.02f;
    static constexpr int kLastFadeInStep = 60;
    static constexpr int kHoldFromStep = 50;

    engine::Ref<engine::Graphic> graphicA;
    engine::Ref<engine::Graphic> graphicB;

    void Start() override;

protected:
    // One frame of the fade: delay, fade-in, hold and fade-out by `outStep`.
    void Step(float delay, float& delayTimer, float hold, float& holdTimer, int& fadeCount, float outStep);
};

// Runs while the watched object's renderer is on (or always, when the scene says so).
class HintPanelFader : public HintPanelFaderBase {
public:
    static constexpr float kFadeOutStep = 0.02f;

    engine::Ref<engine::GameObject> watchedObject;
    float delay = 4.0f;
    float delayTimer = 0.0f;
    float hold = 7.0f;
    float holdTimer = 0.0f;
    int fadeCount = 0;
    bool runAlways = false;

    void Update() override;
};

// As the plain fader with a long delay and a slower fade-out; once graphic A has faded to
// 0.08 or less it swaps five objects, again on every frame that still holds.
class HintPanelFaderDelayed : public HintPanelFaderBase {
public:
    static constexpr float kFadeOutStep = 0.01f;
    static constexpr float kSwapAlpha = 0.08f;

    engine::Ref<engine::GameObject> watchedObject;
    engine::Ref<engine::GameObject> hideObject1;
    engine::Ref<engine::GameObject> showObject1;
    engine::Ref<engine::GameObject> hideObject2;
    engine::Ref<engine::GameObject> showObject2;
    engine::Ref<engine::GameObject> showObject3;
    float delay = 16.0f;
    float delayTimer = 0.0f;
    float hold = 7.0f;
    float holdTimer = 0.0f;
    int fadeCount = 0;

    void Update() override;
};

// Starts when a player enters its trigger, and runs from then on.
class HintPanelFaderTriggered : public HintPanelFaderBase {
public:
    static constexpr float kFadeOutStep = 0.02f;

    bool started = false;
    float delay = 0.0f;
    float delayTimer = 0.0f;
    float hold = 6.0f;
    float holdTimer = 0.0f;
    int fadeCount = 0;

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void Update() override;
};

// Runs from the first frame.
class HintPanelFaderTimed : public HintPanelFaderBase {
public:
    static constexpr float kFadeOutStep = 0.02f;

    float delay = 5.5f;
    float delayTimer = 0.0f;
    float hold = 8.0f;
    float holdTimer = 0.0f;
    int fadeCount = 0;

    void Update() override;
};

}  // namespace game
