#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/input/input_player.h"

namespace game {

class PlayerTwoRespawn;

// Pauses the running game: a Pause release by player one, or a Pause press by player two once
// joined (and not the joining press itself), stops game time, tells the message target and
// hands over to PauseMenuAnimated. Sits on the camera object beside its two siblings.
class PauseMenu : public engine::MonoBehaviour {
public:
    bool pauseRequest = false;
    engine::Ref<engine::GameObject> pauseSoundObject;  // found by name at start
    engine::InputPlayer* playerOneInput = nullptr;
    engine::InputPlayer* playerTwoInput = nullptr;
    engine::Ref<PlayerTwoRespawn> playerTwoState;  // found on the first Update

    void Start() override;
    void OnEnable() override;
    void Update() override;

    // Pauses at the next Update, without the sound.
    void RequestPause();

private:
    int enabledFrame_ = -1;
};

// The pause controllers' shared reading of player two. A scene without player two counts as
// player two not joined; one whose player-two object lacks the join component fails the press.
void FindPlayerTwoState(engine::Ref<PlayerTwoRespawn>& state);
bool PlayerTwoPressCounts(const engine::Ref<PlayerTwoRespawn>& state);

}  // namespace game
