/*
 * Shows the collectible total on the HUD and reacts when it changes. Start takes the first reading
 * as the baseline; Update compares each new reading with lastTotal to drive the animators, the
 * icon size and a delayed ReturnToIdle.
 */
#include "levels/collectible_counter.h"

#include <string>

#include "common/anim_names.h"
#include "common/log_lines.h"
#include "engine/core/debug.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "levels/collectible_total.h"

namespace game {

void CollectibleCounter::Start() {
    idleAnimator->SetBool(CounterIdleParameter, true);
    // Starting both from the stored total keeps earlier progress from counting as a change on the
    // first frame.
    total = lastTotal = CollectibleTotal();
}

void CollectibleCounter::Update() {
    total = CollectibleTotal();
    // The flags start out false, so beginning with a total of 1200 logs the 500 and 1000 lines on
    // the first frame.
    if (total >= kMilestones[0] && !reached500) {
        reached500 = true;
        engine::Debug::Log(MilestoneLog500);
    }
    if (total >= kMilestones[1] && !reached1000) {
        reached1000 = true;
        engine::Debug::Log(MilestoneLog1000);
    }
    if (total >= kMilestones[2] && !reached3000) {
        reached3000 = true;
        engine::Debug::Log(MilestoneLog3000);
    }
    if (total != lastTotal) {
        lastTotal = total;
        changeAnimator->Play(CounterChangeState);
        idleAnimator->SetBool(CounterIdleParameter, false);
        // Cancelling the pending call makes the wait run from the latest change: changes at 0 s
        // and 2 s bring idle back at 5 s, not 3 s.
        CancelInvoke("ReturnToIdle");
        Invoke("ReturnToIdle", kIdleDelay);
        ++changes;
        if (icon) {
            // Growth follows the number of changes, not the amount: a jump of 5 in one frame adds
            // 0.01, and 25 changes give a scale of 1.25.
            const float growth = engine::Mathf::Min(static_cast<float>(changes) * kIconGrowthPerChange, kIconGrowthCap);
            icon->transform().setLocalScale(engine::Vector3::one() * (1.0f + growth));
        }
    }
    text->setText(std::to_string(total));
}

void CollectibleCounter::ReturnToIdle() { idleAnimator->SetBool(CounterIdleParameter, true); }

void CollectibleCounter::PulseTrigger() { pulseAnimator->SetTrigger(CounterPulseTrigger); }

void CollectibleCounter::ResetPulseTrigger() { pulseAnimator->ResetTrigger(CounterPulseTrigger); }

}  // namespace game
