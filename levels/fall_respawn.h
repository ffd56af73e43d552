#pragma once
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/transform.h"
#include "levels/screen_fader.h"

namespace engine {
class Collider;
}

namespace game {

// Anything that falls in: a sound, a fade to black, and a second later, behind black, the target
// is put back at the spawn point and the screen fades back. One sequence a target at a time: its
// body and its child colliders enter one after the other.
class FallRespawn : public engine::MonoBehaviour {
public:
    static constexpr float kFadeBackWait = 1.0f;  // seconds from the fall to the fade back

    engine::Ref<ScreenFader> fader;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::AudioSource> sound;
    engine::Ref<engine::Transform> spawnPoint;

    void Start() override;
    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void OnTriggerExit(engine::Ref<engine::Collider> other) override;

private:
    engine::Coroutine FallRoutine();
};

}  // namespace game
