#pragma once
#include "engine/audio/audio_source.h"
#include "engine/core/mono_behaviour.h"

namespace engine {
class Collider;
}

namespace game {

// An Interact collider that enters fades the screen to black, plays the portal's sound and
// loads the target scene in the background a second after the screen is black. One contact
// per scene unless a scene event clears busy.
class LevelPortal : public engine::MonoBehaviour {
public:
    engine::Ref<engine::AudioSource> sound;
    int targetScene = 0;
    bool busy = false;

    void Awake() override;
    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void ClearBusy();
    engine::Coroutine LoadRoutine(int sceneIndex);
};

}  // namespace game
