/*
 * Each message records the paused state and passes the same value to ShowMenu, which does nothing
 * when menuObject is empty.
 */
#include "levels/pause_message_receiver.h"

namespace game {

void PauseMessageReceiver::PauseGame() {
    paused = true;
    ShowMenu(true);
}

void PauseMessageReceiver::ResumeGame() {
    paused = false;
    ShowMenu(false);
}

void PauseMessageReceiver::ResumeGameAfterMenu() {
    paused = false;
    ShowMenu(false);
}

void PauseMessageReceiver::ShowMenu(bool shown) {
    if (menuObject) menuObject->SetActive(shown);
}

}  // namespace game
