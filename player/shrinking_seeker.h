#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace game {

// Flies toward the object named SeekFirstTargetName for its first switchTime seconds, then toward
// PickupTargetName, and shrinks by kShrinkStep on every axis every frame, past zero while it lives
// (so it shrinks less per second at lower frame rates). Without an object of the name it neither
// moves nor shrinks that frame.
class ShrinkingSeeker : public engine::MonoBehaviour {
public:
    static constexpr float kShrinkStep = 0.02f;

    engine::Ref<engine::GameObject> currentTarget;  // found by name every frame
    engine::Ref<engine::GameObject> ownObject;      // this object, refreshed every frame
    int speed = 6;
    float switchTime = 0.2f;
    float timer = 0.0f;

    void Update() override;
};

}  // namespace game
