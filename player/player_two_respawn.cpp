/*
 * Handles player two's joining, regrouping and recovery from a hit, each of which ends at the
 * anchor's position. The trigger callback raises flags and starts the hit's sound and flash;
 * Update reads the input and carries the sequences forward frame by frame. The hit and the return
 * count on one shared timer, which each clears when it finishes. Start has to run first, since it
 * fetches the input player and the counter.
 */
#include "player/player_two_respawn.h"

#include <typeinfo>

#include "common/anim_names.h"
#include "common/input_names.h"
#include "common/progress_keys.h"
#include "common/tags.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/input/re_input.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/storage/player_prefs.h"
#include "levels/collectible_counter.h"
#include "player/player_two_join_behaviour.h"
#include "player/player_two_move_controller.h"

namespace game {

void PlayerTwoRespawn::Start() {
    inputPlayer = engine::ReInput::GetPlayer(PlayerTwoInputId);
    messageTarget = engine::GameObject::FindGameObjectWithTag(MessageTargetTag);
    // The tag's text is also the counter's type name.
    counter = messageTarget->GetComponent(MessageTargetTag).As<CollectibleCounter>();
}

// Another hit during a running one replays the sound but leaves the timer alone, so the sequence
// is not prolonged.
void PlayerTwoRespawn::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (other->tag() == HitZoneTag) {
        hitActive = true;
        hitSoundObject->GetComponent<engine::AudioSource>()->Play();
        flashObject->GetComponent<engine::Renderer>()->setEnabled(true);
    }
    if (other->tag() == PlayerTwoReturnTag) returnRequested = true;
}

void PlayerTwoRespawn::Update() {
    const engine::Vector3 anchorPosition = anchor->transform().position();
    anchorX = anchorPosition.x;
    anchorY = anchorPosition.y;
    anchorZ = anchorPosition.z;

    if (!inputPlayer) engine::ThrowNullReference(typeid(engine::InputPlayer));
    if (!joined) {
        if (inputPlayer->GetAnyButton()) PulseCounter();
        if (inputPlayer->GetButtonDown(Pause)) Join();
    } else if (inputPlayer->GetButtonDown(Confirm)) {
        Join();
    }

    const engine::Vector3 anchorPoint(anchorX, anchorY, anchorZ);
    if (hitActive) {
        character->GetComponent<engine::Animation>()->Play(PlayerTwoHitClip);
        character->GetComponent<PlayerTwoMoveController>()->setEnabled(false);
        character->transform().Translate(engine::Vector3(0.0f, kDriftUp, -kDriftBack) * engine::Time::deltaTime());
        timer += engine::Time::deltaTime();
        // From driftDuration until arrivalDelay this repeats every frame: it undoes the disabling
        // and the drift step just above, which holds the character at the anchor.
        if (timer >= driftDuration) {
            character->GetComponent<PlayerTwoMoveController>()->setEnabled(true);
            character->transform().setPosition(anchorPoint);
            flashObject->GetComponent<engine::Renderer>()->setEnabled(false);
        }
        if (timer >= arrivalDelay) {
            arrivalSoundObject->GetComponent<engine::AudioSource>()->Play();
            hitActive = false;
            Arrive();
            timer = 0.0f;
        }
    }

    // This block does not place the character until arrivalDelay. With driftDuration 1 and
    // arrivalDelay 2, say, controller and flash are reset from second 1 and the move comes at
    // second 2.
    if (returnRequested || returning) {
        timer += engine::Time::deltaTime();
        if (timer >= driftDuration) {
            character->GetComponent<PlayerTwoMoveController>()->setEnabled(true);
            flashObject->GetComponent<engine::Renderer>()->setEnabled(false);
        }
        if (timer >= arrivalDelay) {
            character->transform().setPosition(anchorPoint);
            arrivalSoundObject->GetComponent<engine::AudioSource>()->Play();
            returnRequested = false;
            Arrive();
            timer = 0.0f;
            returning = false;
        }
    }
}

// Serves the first join and every later regroup; setting returning makes Update bring the
// character to the anchor. The joined flag changes last, because recording joinTime depends on its
// old value.
void PlayerTwoRespawn::Join() {
    // Only the joining press is kept from pausing: a regroup's Confirm in a pause must still
    // close the menu.
    if (!joined) joinTime = engine::Time::timeSinceLevelLoad();
    engine::PlayerPrefs::SetInt(PlayerTwoJoined, 1);
    joinObject->GetComponent<PlayerTwoJoinBehaviour>()->setEnabled(true);
    returning = true;
    if (!joined) FinishJoin();
}

void PlayerTwoRespawn::Arrive() {
    if (!particlesObject) return;
    if (auto particles = particlesObject->GetComponent<engine::ParticleSystem>()) particles->Play();
}

void PlayerTwoRespawn::PulseCounter() { counter->PulseTrigger(); }

// Update pulses the counter before it calls Join, so a pulse from the joining frame is cleared
// here too.
void PlayerTwoRespawn::FinishJoin() {
    joined = true;
    counter->ResetPulseTrigger();
}

}  // namespace game
