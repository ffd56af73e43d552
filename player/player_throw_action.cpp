/*
 * Turns a held throw button into one throw at a time. Update sets busy, enables the hit collider,
 * may launch a projectile, plays the throw state and starts the blend coroutine. The coroutine
 * fades the throw layer in and out and clears busy as it ends; until then Update returns at once,
 * so a blend that never finishes would block further throws. Start must run first, because it
 * fetches the input player and the animator.
 */
#include "player/player_throw_action.h"

#include <typeinfo>

#include "common/anim_names.h"
#include "common/input_names.h"
#include "engine/core/time.h"
#include "engine/input/re_input.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"

namespace game {

namespace {
// The coroutine is started and stopped by this name, so it must match the string given to Routine
// in RegisterPlayerComponents.
constexpr const char* kBlendRoutine = "BlendThrowLayer";
}  // namespace

PlayerThrowAction::PlayerThrowAction() : throwStateName(Throw) {}

void PlayerThrowAction::Start() {
    // playerNumber counts from 1 and the input players from 0.
    inputPlayer = engine::ReInput::GetPlayer(playerNumber - 1);
    animator = GetComponent<engine::Animator>();
}

void PlayerThrowAction::Update() {
    if (busy) return;
    if (animator->GetLayerWeight(kHitLayer) >= kHitLayerUp) return;
    hitCollider->setEnabled(false);
    if (!inputPlayer) engine::ThrowNullReference(typeid(engine::InputPlayer));
    // True for as long as the button is held, so holding it throws again once busy is cleared.
    if (!inputPlayer->GetButton(Throw)) return;
    busy = true;
    hitCollider->setEnabled(true);
    if (playerNumber == 1 && characterRenderer->sharedMaterial() != plainMaterial) {
        const engine::Ref<engine::Material> worn = characterRenderer->sharedMaterial();
        // Each test on its own: a material listed twice clones twice, and the last clone flies.
        bool launched = false;
        if (worn == material1) launched = Launch(projectilePrefab1, kLifetimes[0]);
        if (worn == material2) launched = Launch(projectilePrefab2, kLifetimes[1]);
        if (worn == material3) launched = Launch(projectilePrefab3, kLifetimes[2]);
        // Without a match lastProjectile may still refer to an earlier throw, so it is touched
        // only after a launch.
        if (launched) {
            lastProjectile->GetComponent<engine::Rigidbody>()->setVelocity(
                transform().TransformDirection(engine::Vector3(0.0f, 0.0f, projectileSpeed)));
            engine::Object::Destroy(lastProjectile, projectileLifetime);
        }
    }
    animator->Play(throwStateName, kThrowLayer, 0.0f);
    animator->SetFloat(AnimThrowSpeed, throwAnimationSpeed);
    StopCoroutine(kBlendRoutine);
    StartCoroutine(kBlendRoutine);
}

bool PlayerThrowAction::Launch(const engine::Ref<engine::GameObject>& prefab, float lifetime) {
    lastProjectile = engine::Object::Instantiate(prefab, transform().position(), transform().rotation());
    projectileSpeed = kThrowSpeed;
    projectileLifetime = lifetime;
    return true;
}

engine::Coroutine PlayerThrowAction::BlendThrowLayer() { return PlayerThrowLayerBlend(); }

engine::Coroutine PlayerThrowAction::PlayerThrowLayerBlend() {
    co_yield nullptr;  // the state played by Update is current from this frame on
    const float length = animator->GetCurrentAnimatorStateInfo(kThrowLayer).length;
    throwStateLength = length;
    // The fades stop at 0.15 of the length on a 0.2 ramp: the weight never quite reaches 1
    // (or 0) before it is set outright.
    for (float fadeIn = 0.0f; fadeIn < kFadeStop * length; fadeIn += engine::Time::deltaTime()) {
        // With a length of 1 second the ramp is 0.2 and the loop ends at 0.15, so the weight stays
        // below 0.75 before the jump to 1.
        animator->SetLayerWeight(kThrowLayer, engine::Mathf::Lerp(0.0f, 1.0f, fadeIn / (kFadeRamp * length)));
        co_yield nullptr;
    }
    animator->SetLayerWeight(kThrowLayer, 1.0f);
    co_yield engine::WaitForSeconds(kHold * length);
    for (float fadeOut = 0.0f; fadeOut < kFadeStop * length; fadeOut += engine::Time::deltaTime()) {
        animator->SetLayerWeight(kThrowLayer, engine::Mathf::Lerp(1.0f, 0.0f, fadeOut / (kFadeRamp * length)));
        co_yield nullptr;
    }
    animator->SetLayerWeight(kThrowLayer, 0.0f);
    busy = false;
    hitCollider->setEnabled(false);
}

}  // namespace game
