#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/input/input_player.h"

namespace game {

// The title screen's attract: a held start button (Confirm, Pause, Jump or Throw) switches on
// the start prompt and fades the two title texts in, one step a frame; a button held after
// that fades them out, and 2.2 s later the closing animations play and the hidden object
// shows. The closing step has no done flag: it runs again every frame from then on.
class TitleAttractScreen : public engine::MonoBehaviour {
public:
    static constexpr float kFadeInStep = 0.015f;
    static constexpr float kFadeOutStep = -0.02f;

    engine::Ref<engine::GameObject> firstAnimatedObject;
    engine::Ref<engine::GameObject> secondAnimatedObject;
    engine::Ref<engine::GameObject> revealedObject;
    engine::Ref<engine::GameObject> firstTitleText;
    engine::Ref<engine::GameObject> secondTitleText;
    float fadeLevel = 0.001f;
    bool started = false;
    bool secondPress = false;
    float finalDelay = 2.2f;
    float finalTimer = 0.0f;
    engine::InputPlayer* player = nullptr;

    void Start() override;
    void Update() override;

    bool AnyStartButtonHeld() const;
};

}  // namespace game
