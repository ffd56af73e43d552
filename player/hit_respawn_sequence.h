#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace engine {
class Collider;
}

namespace game {

// Player one's hit by a hazard: a sound, a flash and a fading overlay, an impact effect
// without slow motion, the hit state on Animator layer 2 and the controller off while the
// character drifts up and back for `duration`; then back through the respawn target, or to
// the return position when there is none, and everything reset.
class HitRespawnSequence : public engine::MonoBehaviour {
public:
    static constexpr int kHitLayer = 2;
    // Sent this much higher, the impact asks for no hit-stop; the pool takes it off again.
    static constexpr float kNoHitStopLift = 2000.0f;
    // (0, 0.2, -0.6) times 8 along the character's own axes, per second.
    static constexpr float kDriftUp = 0.2f * 8.0f;
    static constexpr float kDriftBack = 0.6f * 8.0f;

    engine::Ref<engine::GameObject> character;
    engine::Ref<engine::GameObject> soundObject;  // found by name at each hit
    engine::Ref<engine::GameObject> flashObject;
    engine::Ref<engine::GameObject> overlay;  // found by name at each hit
    bool active = false;
    float returnX = 0.0f;
    float returnY = 0.0f;
    float returnZ = 0.0f;
    float duration = 1.0f;
    float timer = 0.0f;
    engine::Ref<engine::GameObject> respawnTarget;  // may stay empty

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void Update() override;
};

}  // namespace game
