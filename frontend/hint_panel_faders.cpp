/*
 * Each frame a panel's own condition decides whether the shared step runs, and that step moves the
 * alpha of both graphics together. The timers and the fade count live in the derived classes and
 * are passed by reference, so a frame that is skipped pauses the fade without resetting it. Start
 * clears both alphas first, because the steps add to whatever is there.
 */
#include "frontend/hint_panel_faders.h"

#include "common/tags.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "frontend/alpha_steps.h"

namespace game {

namespace {
bool RendererOn(const engine::Ref<engine::GameObject>& object) {
    return object->GetComponent<engine::Renderer>()->enabled();
}
}  // namespace

void HintPanelFaderBase::Start() {
    SetAlpha(*graphicA, 0.0f);
    SetAlpha(*graphicB, 0.0f);
}

void HintPanelFaderBase::Step(float delay, float& delayTimer, float hold, float& holdTimer, int& fadeCount,
                              float outStep) {
    const float dt = engine::Time::deltaTime();
    delayTimer += dt;
    // The count passes from 0 to 60, so this block runs 61 times; its last 11 runs overlap the
    // hold, which already counts from 50.
    if (delayTimer >= delay && fadeCount <= kLastFadeInStep) {
        AddAlpha(*graphicA, kFadeInStep);
        AddAlpha(*graphicB, kFadeInStep);
        ++fadeCount;
    }
    if (fadeCount >= kHoldFromStep) {
        holdTimer += dt;
        if (holdTimer >= hold) {
            AddAlpha(*graphicA, -outStep);
            AddAlpha(*graphicB, -outStep);
        }
    }
}

void HintPanelFader::Update() {
    if (!runAlways && !RendererOn(watchedObject)) return;
    Step(delay, delayTimer, hold, holdTimer, fadeCount, kFadeOutStep);
}

void HintPanelFaderDelayed::Update() {
    if (!RendererOn(watchedObject)) return;
    Step(delay, delayTimer, hold, holdTimer, fadeCount, kFadeOutStep);
    // Alpha is also this low before the fade-in, so the count is what tells the fade-out apart.
    if (fadeCount >= kHoldFromStep && graphicA->color().a <= kSwapAlpha) {
        hideObject1->SetActiveRecursively(false);
        showObject1->SetActiveRecursively(true);
        hideObject2->SetActiveRecursively(false);
        showObject2->SetActiveRecursively(true);
        showObject3->SetActiveRecursively(true);
    }
}

void HintPanelFaderTriggered::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (other->gameObject().CompareTag(PlayerTag)) started = true;
}

void HintPanelFaderTriggered::Update() {
    if (!started) return;
    Step(delay, delayTimer, hold, holdTimer, fadeCount, kFadeOutStep);
}

void HintPanelFaderTimed::Update() { Step(delay, delayTimer, hold, holdTimer, fadeCount, kFadeOutStep); }

}  // namespace game
