/*
 * Runs the intro by adding frame time to timers in Update, where each stage opens the next: delay,
 * fade-in steps, hold, fade-out, load. Fades advance by a fixed amount per frame, so their length
 * follows the frame rate, while delays and holds follow game time.
 */
#include "frontend/intro_sequence.h"

#include "common/scene_indices.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "frontend/alpha_ramps.h"
#include "frontend/alpha_steps.h"

namespace game {

namespace {
engine::Material& OwnMaterialOf(const engine::Ref<engine::GameObject>& object) {
    return *object->GetComponent<engine::Renderer>()->material();
}
}  // namespace

void IntroSequence::Update() {
    const float dt = engine::Time::deltaTime();
    firstTimer += dt;
    secondTimer += dt;

    // Counts 0 to 60 pass, so 61 steps of 0.02 add 1.22 in all.
    if (firstTimer >= firstDelay && firstCount <= kLastFadeInStep) {
        AddAlpha(OwnMaterialOf(firstText), kFadeInStep);
        ++firstCount;
    }
    if (firstCount >= kHoldFromStep) {
        firstHoldTimer += dt;
        if (firstHoldTimer >= firstHold) AddAlpha(OwnMaterialOf(firstText), kFadeOutStep);
    }

    if (secondTimer >= secondDelay && secondCount <= kLastFadeInStep) {
        AddAlpha(OwnMaterialOf(secondText), kFadeInStep);
        ++secondCount;
    }
    if (secondCount >= kHoldFromStep) {
        secondHoldTimer += dt;
        if (secondHoldTimer >= secondHold) {
            AddAlpha(OwnMaterialOf(secondText), kFadeOutStep);
            finalObject->GetComponent<AlphaRampUp>()->setEnabled(true);
            // Grows only once the second hold is over, so loadDelay is measured from there.
            loadTimer += dt;
            finalObject->GetComponent<IntroFinalBehaviour>()->setEnabled(true);
        }
    }

    if (loadTimer >= loadDelay) engine::Application::LoadLevel(SceneAfterIntro);
}

}  // namespace game
