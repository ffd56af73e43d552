#pragma once
#include "engine/animation/animator.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/input/input_player.h"

namespace game {

class PlayerTwoRespawn;

// Active while the game is paused: Pause resumes at once; Confirm plays the menu's closing
// animation and resumes 0.8 s of real time later, then hands back to PauseMenu so the game
// can be paused again. Within one frame Pause wins over Confirm.
class PauseMenuAnimated : public engine::MonoBehaviour {
public:
    static constexpr float kCloseTime = 0.8f;  // real seconds between Confirm and the resume

    bool pauseAgainRequest = false;
    engine::Ref<engine::GameObject> resumeSoundObject;  // found by name at start
    engine::Ref<engine::Animator> menuAnimator;
    bool resuming = false;
    engine::InputPlayer* playerOneInput = nullptr;
    engine::InputPlayer* playerTwoInput = nullptr;
    engine::Ref<PlayerTwoRespawn> playerTwoState;

    void Start() override;
    void OnEnable() override;
    void Update() override;

    engine::Coroutine ResumeAfterMenu();

private:
    int enabledFrame_ = -1;
};

}  // namespace game
