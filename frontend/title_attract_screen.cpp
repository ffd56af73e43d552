/*
 * Update runs through its stages in order, each gated by a field that the one before it sets:
 * started allows the fade in, a full fadeLevel allows the second press, and secondPress runs
 * finalTimer towards the closing step. The flags latch, so a stage carries on after the button is
 * released. Start must run first, as it fetches the input player and hides both texts.
 */
#include "frontend/title_attract_screen.h"

#include <typeinfo>

#include "common/input_names.h"
#include "common/presentation_names.h"
#include "engine/animation/animation.h"
#include "engine/core/time.h"
#include "engine/input/re_input.h"
#include "engine/render/renderer.h"
#include "frontend/alpha_steps.h"
#include "levels/start_prompt.h"
#include "player/toggled_engine_component.h"

namespace game {

namespace {
engine::Material& SharedMaterialOf(const engine::Ref<engine::GameObject>& object) {
    // The alpha is written to the shared material and not to a copy of this renderer's own, which
    // is why Start sets it back to 0.
    return *object->GetComponent<engine::Renderer>()->sharedMaterial();
}
}  // namespace

void TitleAttractScreen::Start() {
    player = engine::ReInput::GetPlayer(PlayerOneInputId);
    SetAlpha(SharedMaterialOf(firstTitleText), 0.0f);
    SetAlpha(SharedMaterialOf(secondTitleText), 0.0f);
}

bool TitleAttractScreen::AnyStartButtonHeld() const {
    if (!player) engine::ThrowNullReference(typeid(engine::InputPlayer));
    for (const char* action : {Confirm, Pause, Jump, Throw})
        if (player->GetButton(action)) return true;
    return false;
}

void TitleAttractScreen::Update() {
    if (AnyStartButtonHeld()) {
        started = true;
        firstAnimatedObject->GetComponent<StartPrompt>()->setEnabled(true);
    }
    // From 0.001 in steps of 0.015 this runs for 67 frames: the last alpha written is 0.991, and
    // fadeLevel ends near 1.006, which closes this block and opens the next stage.
    if (started && !(fadeLevel > 1.0f)) {
        firstTitleText->GetComponent<ToggledEngineComponent>()->setEnabled(true);
        SetAlpha(SharedMaterialOf(firstTitleText), fadeLevel);
        SetAlpha(SharedMaterialOf(secondTitleText), fadeLevel);
        fadeLevel += kFadeInStep;
    }
    if (fadeLevel < 1.0f) return;
    // Buttons are tested as held, so one kept down through the fade in counts as the second press
    // without being released.
    if (AnyStartButtonHeld()) {
        secondTitleText->GetComponent<ToggledEngineComponent>()->setEnabled(true);
        secondPress = true;
    }
    if (secondPress) {
        // The delay counts seconds while the fade out moves by a fixed step per frame, so their
        // relative length depends on the frame rate.
        finalTimer += engine::Time::deltaTime();
        AddAlpha(SharedMaterialOf(firstTitleText), kFadeOutStep);
        AddAlpha(SharedMaterialOf(secondTitleText), kFadeOutStep);
    }
    if (finalTimer < finalDelay) return;
    firstAnimatedObject->GetComponent<engine::Animation>()->Play(AttractClipName);
    secondAnimatedObject->GetComponent<engine::Animation>()->Play();
    secondAnimatedObject->GetComponent<ToggledEngineComponent>()->setEnabled(true);
    revealedObject->GetComponent<engine::Renderer>()->setEnabled(true);
}

}  // namespace game
