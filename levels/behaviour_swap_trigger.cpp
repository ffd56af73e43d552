/*
 * Disables one behaviour and enables another when a PlayerTag collider enters, then does the same
 * for the audio listeners on their objects.
 */
#include "levels/behaviour_swap_trigger.h"

#include "common/tags.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace game {

void BehaviourSwapTrigger::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (other->tag() != PlayerTag) return;
    firstBehaviour->setEnabled(false);
    secondBehaviour->setEnabled(true);
    auto firstListener = firstBehaviour->GetComponent<engine::AudioListener>();
    // Off comes before on, so the swap does not itself create a moment with both listeners
    // enabled.
    if (firstListener->enabled()) firstListener->setEnabled(false);
    secondBehaviour->GetComponent<engine::AudioListener>()->setEnabled(true);
}

}  // namespace game
