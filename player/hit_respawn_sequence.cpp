/*
 * Plays a timed hit sequence on a character, started by a trigger and finished in Update. The
 * trigger callback switches the effects on, disables the movement controller and sets the active
 * flag; Update then moves the character until the timer reaches the duration, puts it back and
 * undoes the switches. The overlay found at the start is kept for that clean-up.
 */
#include "player/hit_respawn_sequence.h"

#include "common/anim_names.h"
#include "common/messages.h"
#include "common/object_names.h"
#include "common/tags.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "player/player_move_controller.h"

namespace game {

namespace {
// The hit's fade-in, a front-end component reached by its registered name.
constexpr const char* kOverlayFade = "AlphaRampUp";

engine::Behaviour& OverlayFade(const engine::Ref<engine::GameObject>& overlay) {
    return *overlay->GetComponent(kOverlayFade).As<engine::Behaviour>();
}
}  // namespace

// A further hit while active replays the effects but leaves the timer alone, so the sequence still
// ends on the first hit's schedule.
void HitRespawnSequence::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (other->tag() != HitZoneTag) return;
    active = true;
    soundObject = engine::GameObject::Find(RespawnSoundName);
    soundObject->GetComponent<engine::AudioSource>()->Play();
    flashObject->GetComponent<engine::Renderer>()->setEnabled(true);
    overlay = engine::GameObject::Find(HitOverlayName);
    overlay->GetComponent<engine::Renderer>()->setEnabled(true);
    OverlayFade(overlay).setEnabled(true);
    engine::GameObject::FindGameObjectWithTag(MessageTargetTag)
        ->SendMessage(Spawn, transform().position() + engine::Vector3::up() * kNoHitStopLift);
    engine::Animator& animator = *character->GetComponent<engine::Animator>();
    animator.SetLayerWeight(kHitLayer, 1.0f);
    // Start time 0 plays the state from its beginning even if the layer is already in it.
    animator.Play(HitStateName, kHitLayer, 0.0f);
    character->GetComponent<PlayerMoveController>()->setEnabled(false);
}

void HitRespawnSequence::Update() {
    if (!active) return;
    // With a duration of 1 this adds up to about 1.6 up and 4.8 back. It runs before the end
    // check, so the last step cannot shift the return position.
    character->transform().Translate(engine::Vector3(0.0f, kDriftUp, -kDriftBack) * engine::Time::deltaTime());
    timer += engine::Time::deltaTime();
    if (timer < duration) return;
    character->GetComponent<PlayerMoveController>()->setEnabled(true);
    if (respawnTarget) respawnTarget->SendMessage(Respawn);
    else character->transform().setPosition(engine::Vector3(returnX, returnY, returnZ));
    character->GetComponent<engine::Animator>()->SetLayerWeight(kHitLayer, 0.0f);
    active = false;
    flashObject->GetComponent<engine::Renderer>()->setEnabled(false);
    OverlayFade(overlay).setEnabled(false);
    engine::Renderer& overlayRenderer = *overlay->GetComponent<engine::Renderer>();
    overlayRenderer.setEnabled(false);
    engine::Color colour = overlayRenderer.material()->color();
    colour.a = 0.0f;
    overlayRenderer.material()->setColor(colour);
    // Left at its old value, the timer would end the next hit on its first Update.
    timer = 0.0f;
}

}  // namespace game
