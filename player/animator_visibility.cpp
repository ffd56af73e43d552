/*
 * Polls an Animator every frame and turns each change of a condition into a switch of a renderer,
 * a companion or both. Each class keeps the condition it last saw in active, and Update acts only
 * when the two differ. The helpers look their components up anew on each call, so the objects they
 * are given must carry them.
 */
#include "player/animator_visibility.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "player/toggled_engine_component.h"

namespace game {

namespace {
// The layer into which the throw blends.
constexpr int kThrowLayer = 1;

// A blend counts from its first trace of weight, not only once it is complete.
bool LayerWeighted(const engine::Ref<engine::GameObject>& object) {
    return object->GetComponent<engine::Animator>()->GetLayerWeight(kThrowLayer) > 0.0f;
}
bool InState(const engine::Ref<engine::GameObject>& object, const std::string& state) {
    return object->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(state);
}
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    object->GetComponent<engine::Renderer>()->setEnabled(on);
}
void Switch(const engine::Ref<engine::GameObject>& object, bool on) {
    object->GetComponent<ToggledEngineComponent>()->setEnabled(on);
}
}  // namespace

void AnimatorLayerVisibility::Update() {
    const bool condition = LayerWeighted(animatorObject);
    if (condition && !active) {
        active = true;
        // This runs once per activation and deactivation clears timer, so from 0 a 0.016 s frame
        // against a delay of 0.5 takes the showing branch.
        timer += engine::Time::deltaTime();
        if (timer > delay) {
            // The renderer is left as it was; only the companion is forced off.
            Switch(companionObject, false);
        } else {
            Show(rendererObject, true);
            Switch(companionObject, true);
        }
    } else if (!condition && active) {
        active = false;
        Show(rendererObject, false);
        Switch(companionObject, false);
        timer = 0.0f;
    }
}

void AnimatorLayerBehaviourSwitch::Update() {
    const bool condition = LayerWeighted(animatorObject);
    if (condition && !active) {
        active = true;
        timer += engine::Time::deltaTime();
        // A timer exactly equal to the delay still switches the companion on, as in
        // AnimatorLayerVisibility.
        Switch(companionObject, timer <= delay);
    } else if (!condition && active) {
        active = false;
        Switch(companionObject, false);
        timer = 0.0f;
    }
}

void AnimatorStateRandomVisibility::Update() {
    const bool condition = InState(animatorObject, stateName);
    if (condition && !active) {
        active = true;
        timer += engine::Time::deltaTime();
        // With no companion here, a first frame longer than the delay changes nothing, and active
        // keeps later frames from trying again until the state has been left.
        if (timer <= delay) Show(animatorObject, true);
    } else if (!condition && active) {
        active = false;
        Show(animatorObject, false);
        timer = 0.0f;
    }
}

void AnimatorStateVisibility::Update() {
    const bool condition = InState(animatorObject, stateName);
    if (condition && !active) {
        active = true;
        Show(rendererObject, true);
        Switch(companionObject, true);
    } else if (!condition && active) {
        active = false;
        Show(rendererObject, false);
        Switch(companionObject, false);
    }
}

}  // namespace game
