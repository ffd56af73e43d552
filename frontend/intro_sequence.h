#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/render/light.h"

namespace game {

// The behaviour of the intro's final object that comes on last, with its fade-in: a light.
using IntroFinalBehaviour = engine::Light;

// The intro's timeline: two texts fade in together after their delays, one step a frame;
// each holds from its 50th step, then fades out. When the second hold ends the final object's
// fade-in and light come on, and 3 s later the game goes on to the scene after the intro.
class IntroSequence : public engine::MonoBehaviour {
public:
    static constexpr float kFadeInStep = 0.02f;
    static constexpr float kFadeOutStep = -0.02f;
    static constexpr int kLastFadeInStep = 60;  // steps are made while the count is at most this
    static constexpr int kHoldFromStep = 50;

    engine::Ref<engine::GameObject> firstText;
    engine::Ref<engine::GameObject> secondText;
    engine::Ref<engine::GameObject> finalObject;
    float firstDelay = 4.0f;
    float firstTimer = 0.0f;
    float firstHold = 7.0f;
    float firstHoldTimer = 0.0f;
    float secondDelay = 4.0f;
    float secondTimer = 0.0f;
    float secondHold = 4.0f;
    float secondHoldTimer = 0.0f;
    float loadDelay = 3.0f;
    float loadTimer = 0.0f;
    int firstCount = 0;
    int secondCount = 0;

    void Update() override;
};

}  // namespace game
