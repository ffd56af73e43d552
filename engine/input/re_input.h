#pragma once
#include <functional>

#include "engine/input/controller.h"
#include "engine/input/input_player.h"

namespace engine {

// The input kit's entry point: its players by id and its controller connection events.
class ReInput {
public:
    // Players 0 and 1; null for any other id.
    static InputPlayer* GetPlayer(int id);

    // Called from the input poll, in the order added. The id is for RemoveListener.
    using ControllerListener = std::function<void(const Controller&)>;
    static int AddControllerConnectedListener(ControllerListener listener);
    static int AddControllerDisconnectedListener(ControllerListener listener);
    static void RemoveListener(int id);
};

}  // namespace engine
