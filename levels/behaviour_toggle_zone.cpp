/*
 * Drives two behaviours on a holder object from the presence of a PlayerTag collider: entry and
 * stay enable them, exit disables them and plays a clip. The inside flag records the latest of
 * these events.
 */
#include "levels/behaviour_toggle_zone.h"

#include "common/tags.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "levels/toggled_behaviours.h"

namespace game {

void BehaviourToggleZone::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (other->tag() != PlayerTag) return;
    inside = true;
    holder->GetComponent<ToggledBehaviourA>()->setEnabled(true);
    holder->GetComponent<ToggledBehaviourB>()->setEnabled(true);
}

// The entry handler can be reused here because it only sets states and starts no clip or sound
// that would restart on each call.
void BehaviourToggleZone::OnTriggerStay(engine::Ref<engine::Collider> other) { OnTriggerEnter(other); }

void BehaviourToggleZone::OnTriggerExit(engine::Ref<engine::Collider> other) {
    if (other->tag() != PlayerTag) return;
    inside = false;
    holder->GetComponent<ToggledBehaviourA>()->setEnabled(false);
    holder->GetComponent<ToggledBehaviourB>()->setEnabled(false);
    animatedObject->GetComponent<engine::Animation>()->Play(SwitchOffAnimation);
}

}  // namespace game
