/*
 * Registers two listeners with the input kit and forwards disconnections to the object as a
 * message, unless suppressed.
 */
#include "frontend/controller_connection_watcher.h"

#include "common/messages.h"
#include "engine/core/game_object.h"
#include "engine/input/re_input.h"

namespace game {

void ControllerConnectionWatcher::Awake() {
    // The callbacks test this reference before use, so an event that arrives once the component is
    // gone does nothing.
    engine::Ref<ControllerConnectionWatcher> self(this);
    disconnectedListener_ = engine::ReInput::AddControllerDisconnectedListener([self](const engine::Controller&) {
        if (self) self->OnControllerDisconnected();
    });
    connectedListener_ = engine::ReInput::AddControllerConnectedListener([self](const engine::Controller&) {
        if (self) self->OnControllerConnected();
    });
}

void ControllerConnectionWatcher::OnDestroy() {
    engine::ReInput::RemoveListener(disconnectedListener_);
    engine::ReInput::RemoveListener(connectedListener_);
    // Back to the initial 0, so no stale listener number is kept.
    disconnectedListener_ = connectedListener_ = 0;
}

void ControllerConnectionWatcher::OnControllerDisconnected() {
    if (suppressMessage) return;
    // RequireReceiver makes a missing handler on the object an error instead of passing silently.
    gameObject().SendMessage(ControllerStatusChanged, engine::SendMessageOptions::RequireReceiver);
}

void ControllerConnectionWatcher::OnControllerConnected() {}

}  // namespace game
