/*
 * Switches a thrower's components on while a PlayerTag collider stays in the trigger and off again
 * when it leaves. The stay callback sets the flags anew at each call and keeps no state here: the
 * throw is timed from the launcher's own launchTimer. Levelling goes on in Update whether or not
 * anyone is inside.
 */
#include "player/control_switch_zone.h"

#include "common/input_names.h"
#include "common/tags.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "levels/prefab_launcher.h"
#include "levels/toggled_behaviours.h"
#include "player/target_follower.h"

namespace game {

void ControlSwitchZone::Update() {
    KeepUpright(thrower->transform());
    KeepUpright(uprightObject->transform());
}

void ControlSwitchZone::OnTriggerStay(engine::Ref<engine::Collider> other) {
    if (other->tag() != PlayerTag) return;
    thrower->GetComponent<ToggledBehaviourB>()->setEnabled(true);
    auto launcher = thrower->GetComponent<PrefabLauncher>();
    launcher->setEnabled(true);
    secondIdleObject->GetComponent<engine::Animation>()->setEnabled(false);
    firstIdleObject->GetComponent<engine::Animation>()->setEnabled(false);
    // At 1.3 on the launcher's timer nothing happens; from 1.4 each stay call asks for the
    // cross-fade until the timer drops back.
    if (launcher->launchTimer >= kThrowLead) thrower->GetComponent<engine::Animation>()->CrossFade(Throw);
}

void ControlSwitchZone::OnTriggerExit(engine::Ref<engine::Collider> other) {
    if (other->tag() != PlayerTag) return;
    thrower->GetComponent<ToggledBehaviourB>()->setEnabled(false);
    auto launcher = thrower->GetComponent<PrefabLauncher>();
    launcher->setEnabled(false);
    launcher->launchTimer = 0.0f;
    thrower->GetComponent<engine::Animation>()->Play();
    firstIdleObject->GetComponent<engine::Animation>()->setEnabled(true);
    secondIdleObject->GetComponent<engine::Animation>()->setEnabled(true);
}

}  // namespace game
