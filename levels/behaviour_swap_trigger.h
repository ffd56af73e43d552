#pragma once
#include "engine/core/mono_behaviour.h"

namespace game {

// Player one's entry hands over from the first behaviour to the second (two cameras, say),
// together with the audio listeners on their objects, so that one listener stays on.
class BehaviourSwapTrigger : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Behaviour> firstBehaviour;
    engine::Ref<engine::Behaviour> secondBehaviour;

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
};

}  // namespace game
