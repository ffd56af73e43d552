#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/input/input_player.h"

namespace engine {
class Collider;
}

namespace game {

class CollectibleCounter;

// Player two's side of the game: joining with Pause (before that, any button pulses the HUD
// counter), regrouping with Confirm or a PlayerTwoReturnTag contact, and its own hit. Each
// ends with the character put at the anchor with a sound and a particle burst. The hit and
// the return share one timer, so when both run it advances twice a frame.
class PlayerTwoRespawn : public engine::MonoBehaviour {
public:
    // The hit's drift, (0, 0.2, -0.6) times 8 along the character's own axes, per second.
    static constexpr float kDriftUp = 0.2f * 8.0f;
    static constexpr float kDriftBack = 0.6f * 8.0f;

    engine::Ref<engine::GameObject> character;
    engine::Ref<engine::GameObject> hitSoundObject;
    engine::Ref<engine::GameObject> flashObject;
    engine::Ref<engine::GameObject> anchor;
    bool hitActive = false;
    bool returnRequested = false;
    float anchorX = 0.0f;
    float anchorY = 0.0f;
    float anchorZ = 0.0f;
    engine::Ref<engine::GameObject> arrivalSoundObject;
    float driftDuration = 1.0f;
    float arrivalDelay = 1.3f;
    float timer = 0.0f;
    engine::Ref<engine::GameObject> particlesObject;  // may stay empty
    bool returning = false;
    engine::Ref<engine::GameObject> joinObject;
    engine::InputPlayer* inputPlayer = nullptr;
    bool joined = false;
    engine::Ref<CollectibleCounter> counter;
    engine::Ref<engine::GameObject> messageTarget;
    // Level time of the join: the pause controllers ignore player two's presses until the level
    // clock has moved past it, so the joining press does not pause.
    float joinTime = 0.0f;

    void Start() override;
    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void Update() override;

    void PulseCounter();
    void FinishJoin();

private:
    void Join();
    void Arrive();
};

}  // namespace game
