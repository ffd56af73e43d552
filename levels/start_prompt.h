#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace engine {
class InputPlayer;
}

namespace game {

// The title screen's start prompt: continues a started game (fade, then the hub), or with a
// downward push hides itself; without a started game it settles as chosen and does nothing.
class StartPrompt : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> firstText;   // pulses; its size shows the option
    engine::Ref<engine::GameObject> secondText;
    engine::Ref<engine::GameObject> thirdText;
    bool chosen = false;
    bool loading = false;
    bool savedGame = false;
    bool rechecked = false;
    int option = 0;  // 1 or 2 once started
    engine::InputPlayer* input = nullptr;

    void Start() override;
    void Update() override;
    void ResetPrompt();
    void CheckSavedGame();
    engine::Coroutine LoadRoutine();
};

}  // namespace game
