/*
 * Carries a reveal from one trigger entry to a later Start through a static flag, which outlives
 * the instance that set it.
 */
#include "levels/flag_reveal_trigger.h"

#include "common/tags.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace game {

void FlagRevealTrigger::Start() {
    if (flag != 1) return;
    revealedObject1->GetComponent<engine::Renderer>()->setEnabled(true);
    revealedObject2->GetComponent<engine::Renderer>()->setEnabled(true);
    revealedObject3->GetComponent<engine::Renderer>()->setEnabled(true);
}

void FlagRevealTrigger::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (other->tag() != PlayerTag && other->tag() != PlayerTwoTag) return;
    // An unarmed instance makes no sound and leaves the flag alone, but can still reveal in Start.
    if (!setsFlag) return;
    GetComponent<engine::AudioSource>()->Play();
    flag = 1;
}

}  // namespace game
