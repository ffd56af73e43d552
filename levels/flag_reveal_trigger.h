#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace game {

// An armed trigger (setsFlag) sets a run-wide flag when either player enters, with its own
// sound. The reveal comes later: every instance that starts while the flag is set shows its
// three renderers, so the running scene shows nothing new until a later load.
class FlagRevealTrigger : public engine::MonoBehaviour {
public:
    static inline int flag = 0;

    engine::Ref<engine::GameObject> revealedObject1;
    engine::Ref<engine::GameObject> revealedObject2;
    engine::Ref<engine::GameObject> revealedObject3;
    bool setsFlag = false;

    void Start() override;
    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
};

}  // namespace game
