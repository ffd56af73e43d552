/*
 * Forwards to the run's one InputState and keeps nothing itself, so listeners added here join the
 * list that Step notifies and are dropped by InputSystem::Reset.
 */
#include "engine/input/re_input.h"

#include "engine/input/input_system.h"

namespace engine {

InputPlayer* ReInput::GetPlayer(int id) { return InputSystem::state().player(id); }

int ReInput::AddControllerConnectedListener(ControllerListener listener) {
    return InputSystem::state().AddConnectedListener(std::move(listener));
}

int ReInput::AddControllerDisconnectedListener(ControllerListener listener) {
    return InputSystem::state().AddDisconnectedListener(std::move(listener));
}

void ReInput::RemoveListener(int id) { InputSystem::state().RemoveListener(id); }

}  // namespace engine
