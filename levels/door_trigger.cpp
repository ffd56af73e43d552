/*
 * Switches a door's collider on and off as the player crosses the trigger; both handlers reach it
 * through the PropCollider on the door object.
 */
#include "levels/door_trigger.h"

#include "common/tags.h"
#include "engine/animation/animation.h"
#include "levels/behaviour_toggle_zone.h"
#include "levels/prop_collider.h"
#include "levels/toggled_behaviours.h"

namespace game {

void DoorTrigger::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (other->tag() == PlayerTag) door->GetComponent<PropCollider>()->setEnabled(true);
}

void DoorTrigger::OnTriggerExit(engine::Ref<engine::Collider> other) {
    if (other->tag() != PlayerTag) return;
    // Neither handler clears opened, so it stays true after a later entry has made the door solid
    // again.
    opened = true;
    door->GetComponent<PropCollider>()->setEnabled(false);
    holder->GetComponent<ToggledBehaviourA>()->setEnabled(false);
    holder->GetComponent<ToggledBehaviourB>()->setEnabled(false);
    animatedObject->GetComponent<engine::Animation>()->Play(SwitchOffAnimation);
}

}  // namespace game
