#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace game {

// On the message target: answers the pause controllers' messages by showing the pause menu
// while the game is paused and hiding it on either resume (after the closing animation,
// when the menu closed itself).
class PauseMessageReceiver : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> menuObject;  // may stay empty
    bool paused = false;

    void PauseGame();
    void ResumeGame();
    void ResumeGameAfterMenu();

private:
    void ShowMenu(bool shown);
};

}  // namespace game
