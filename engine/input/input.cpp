/*
 * Answers input queries by finding a channel in InputSystem::state() and reading it, without
 * keeping state here. A lookup that finds no channel gives null, which reads as not pressed or 0,
 * so each method tests the pointer first. Held follows the current value, while down and up are
 * the channel's edges, which last until its next BeginFrame.
 */
#include "engine/input/input.h"

#include "engine/input/input_system.h"

namespace engine {

bool Input::GetButton(std::string_view name) {
    const InputChannel* channel = InputSystem::state().button(name);
    return channel && channel->held();
}

bool Input::GetButtonDown(std::string_view name) {
    // A channel takes one edge per frame, so down and up are not both true in the same frame.
    const InputChannel* channel = InputSystem::state().button(name);
    return channel && channel->down();
}

bool Input::GetButtonUp(std::string_view name) {
    const InputChannel* channel = InputSystem::state().button(name);
    return channel && channel->up();
}

float Input::GetAxis(std::string_view name) {
    const InputChannel* channel = InputSystem::state().axis(name);
    // The channel's value is passed on as it is, without smoothing or clamping.
    return channel ? channel->value() : 0.0f;
}

bool Input::GetKey(KeyCode key) {
    const InputChannel* channel = InputSystem::state().key(key);
    return channel && channel->held();
}

bool Input::GetKeyDown(KeyCode key) {
    const InputChannel* channel = InputSystem::state().key(key);
    return channel && channel->down();
}

bool Input::GetKeyUp(KeyCode key) {
    const InputChannel* channel = InputSystem::state().key(key);
    return channel && channel->up();
}

Vector3 Input::mousePosition() {
    Vector2 p = InputSystem::state().mousePosition();
    return Vector3(p.x, p.y, 0.0f);
}

bool Input::GetMouseButton(int button) {
    const InputChannel* channel = InputSystem::state().mouseButton(button);
    return channel && channel->held();
}

bool Input::GetMouseButtonDown(int button) {
    const InputChannel* channel = InputSystem::state().mouseButton(button);
    return channel && channel->down();
}

bool Input::GetMouseButtonUp(int button) {
    const InputChannel* channel = InputSystem::state().mouseButton(button);
    return channel && channel->up();
}

}  // namespace engine
