/*
 * Runs the pulse as a small state machine over the trigger flag, a step counter and a timer.
 */
#include "frontend/alpha_ramp.h"

#include "common/tags.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "frontend/alpha_ramps.h"

namespace game {

namespace {
// The end of the fall, fixed whatever the hold time.
constexpr float kPulseEnd = 7.2f;
}

void AlphaRamp::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (other->gameObject().CompareTag(PlayerTag)) triggered = true;
}

void AlphaRamp::Update() {
    if (!triggered) return;
    target = engine::GameObject::Find(AlphaRampTargetName);
    if (steps <= 60) {
        StepMaterialChannel(*target, &engine::Color::a, 0.02f);
        steps += 1;
        // The first 49 rises stop here; from the 50th on, the timer runs alongside the remaining
        // rises.
        if (steps < 50) return;
    }
    timer += engine::Time::deltaTime();
    if (timer < holdTime) return;
    StepMaterialChannel(*target, &engine::Color::a, -0.02f);
    // Clearing all three values readies the next pulse. With a hold time above 7.2 only one
    // downward step happens.
    if (timer >= kPulseEnd) {
        steps = 0;
        triggered = false;
        timer = 0.0f;
    }
}

}  // namespace game
