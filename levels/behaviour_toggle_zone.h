#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace game {

// The clip that the zone and the door play when they switch their holder's behaviours off.
inline constexpr const char* SwitchOffAnimation = "SwitchOffAnimation";

// Keeps the holder's ToggledBehaviourA and ToggledBehaviourB on while player one is inside,
// again on every physics step, so something else switching them off meanwhile does not last;
// leaving switches both off and plays the switch-off clip once.
class BehaviourToggleZone : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> holder;
    engine::Ref<engine::GameObject> animatedObject;
    bool inside = false;

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void OnTriggerStay(engine::Ref<engine::Collider> other) override;
    void OnTriggerExit(engine::Ref<engine::Collider> other) override;
};

}  // namespace game
