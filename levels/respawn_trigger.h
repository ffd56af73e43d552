#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/math/vector3.h"
#include "levels/screen_fader.h"

namespace engine {
class Collider;
}

namespace game {

// Player one touching it: a sound, a fade to black and the follow camera held still; 1.0 s after
// the first contact (whatever the scene sets, Start puts the delay back to 1.0) the message target
// gets Respawn, or without one the player is put at the spawn position, and the camera follows
// again; the screen fades back 1.2 s after each contact. A contact while busy replays the sound
// and fades but leaves the timer running.
class RespawnTrigger : public engine::MonoBehaviour {
public:
    static constexpr float kCreatedDelay = 2.0f;  // never takes effect: Start replaces it
    static constexpr float kStartDelay = 1.0f;
    static constexpr float kFadeBackWait = 1.2f;  // seconds from a contact to its fade back

    engine::Ref<engine::GameObject> player;  // carries FollowCamera
    engine::Ref<engine::GameObject> soundObject;  // found by name at each contact
    engine::Ref<ScreenFader> fader;
    bool busy = false;
    engine::Vector3 spawnPosition;
    float delay = kCreatedDelay;
    float elapsed = 0.0f;
    engine::Ref<engine::GameObject> messageTarget;  // optional

    void Start() override;
    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void Update() override;

private:
    engine::Coroutine ContactRoutine(engine::Ref<engine::Collider> other);
    engine::Ref<engine::Behaviour> FollowCamera() const;
};

}  // namespace game
