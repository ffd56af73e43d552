#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace game {

// While player one is inside, a thrower works: its ToggledBehaviourB and PrefabLauncher run, the
// two idle animations stop, and its Animation cross-fades to Throw from kThrowLead seconds into
// each launch interval (just before each launch at the launcher's 1.5 s). Leaving switches it all
// back and restarts the launcher's time, so a launch never follows directly on re-entry. Thrower
// and upright object are kept level every frame.
class ControlSwitchZone : public engine::MonoBehaviour {
public:
    static constexpr float kThrowLead = 1.4f;

    engine::Ref<engine::GameObject> thrower;
    engine::Ref<engine::GameObject> uprightObject;
    engine::Ref<engine::GameObject> firstIdleObject;
    engine::Ref<engine::GameObject> secondIdleObject;

    void Update() override;
    void OnTriggerStay(engine::Ref<engine::Collider> other) override;
    void OnTriggerExit(engine::Ref<engine::Collider> other) override;
};

}  // namespace game
