#pragma once
#include <array>

#include "engine/animation/animator.h"
#include "engine/core/mono_behaviour.h"
#include "engine/ui/text.h"

namespace game {

// The HUD counter of the collectible total, on the message-target object. It re-sums the level
// counters every frame; each change plays the change animation, leaves idle until 3 s after the
// last change, and grows the icon by a hundredth, up to twice its size.
class CollectibleCounter : public engine::MonoBehaviour {
public:
    // The totals whose log lines are written once each, in this order.
    static constexpr std::array<int, 3> kMilestones = {500, 1000, 3000};
    static constexpr float kIdleDelay = 3.0f;             // seconds from the last change to idle
    static constexpr float kIconGrowthPerChange = 0.01f;  // of the icon's scale
    static constexpr float kIconGrowthCap = 1.0f;

    engine::Ref<engine::Text> text;
    engine::Ref<engine::Animator> idleAnimator;
    engine::Ref<engine::Animator> changeAnimator;
    engine::Ref<engine::Animator> pulseAnimator;
    int total = 0;
    int lastTotal = 0;
    int changes = 0;
    engine::Ref<engine::Component> icon;  // may stay empty
    bool reached500 = false;
    bool reached1000 = false;
    bool reached3000 = false;

    void Start() override;
    void Update() override;
    void ReturnToIdle();
    void PulseTrigger();
    void ResetPulseTrigger();
};

}  // namespace game
