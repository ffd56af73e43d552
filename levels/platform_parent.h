#pragma once
#include "engine/core/mono_behaviour.h"

namespace game {

// On the trigger volume of a moving platform: whatever enters (but the interact colliders) is
// carried by the platform, keeping its world position, and has no parent at all once it leaves,
// whatever parent it had before.
class PlatformParent : public engine::MonoBehaviour {
public:
    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void OnTriggerExit(engine::Ref<engine::Collider> other) override;
};

}  // namespace game
