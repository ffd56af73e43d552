#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace game {

// The animation clip that a brief reveal plays on its animated object.
inline constexpr const char* RevealAnimation = "RevealAnimation";

// Either player's entry plays the reveal clip and a sound and shows a renderer; whenever that
// renderer is seen enabled it is hidden again after showTime, however it came on (one that the
// scene starts with enabled goes too). A new entry while it shows does not restart the time.
class ShowBrieflyTrigger : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> animatedObject;
    engine::Ref<engine::GameObject> soundObject;
    engine::Ref<engine::GameObject> shownObject;
    bool entered = false;
    float showTime = 1.0f;
    float shownTimer = 0.0f;

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void Update() override;
};

}  // namespace game
