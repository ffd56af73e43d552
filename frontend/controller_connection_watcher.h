#pragma once
#include "engine/core/mono_behaviour.h"

namespace game {

// Tells its own object when a controller goes away, by the ControllerStatusChanged message.
// It listens to the input kit from Awake until it is destroyed, so that an event after a
// scene change never reaches a component that is gone.
class ControllerConnectionWatcher : public engine::MonoBehaviour {
public:
    bool suppressMessage = false;

    void Awake() override;
    void OnDestroy() override;
    void OnControllerDisconnected();
    void OnControllerConnected();

private:
    int disconnectedListener_ = 0;
    int connectedListener_ = 0;
};

}  // namespace game
