#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/controller.h"
#include "engine/input/key_code.h"

namespace engine {

// One change reported by an input source, stamped with the real time it happened.
struct InputEvent {
    enum class Target { Action, Button, Axis, Key, Controller };

    double time = 0.0;
    Target target = Target::Button;
    int player = 0;        // Action and Controller: the input player
    std::string name;      // the action, button, axis or controller name
    KeyCode key = KeyCode::A;                                  // Key only
    ControllerType controllerType = ControllerType::Joystick;  // Controller only
    // Buttons and keys: pressed while != 0. Axes: the new value. Controller: != 0 means it is in
    // use (it connects first if new), 0 means it disconnects.
    float value = 0.0f;

    static InputEvent Action(double time, int player, std::string_view action, float value) {
        return {time, Target::Action, player, std::string(action), KeyCode::A,
                ControllerType::Joystick, value};
    }
    static InputEvent Button(double time, std::string_view button, float value) {
        return {time, Target::Button, 0, std::string(button), KeyCode::A, ControllerType::Joystick,
                value};
    }
    static InputEvent Axis(double time, std::string_view axis, float value) {
        return {time, Target::Axis, 0, std::string(axis), KeyCode::A, ControllerType::Joystick,
                value};
    }
    static InputEvent Key(double time, KeyCode key, float value) {
        return {time, Target::Key, 0, std::string(), key, ControllerType::Joystick, value};
    }
    static InputEvent ControllerUse(double time, int player, std::string_view name,
                                    ControllerType type, bool inUse) {
        return {time, Target::Controller, player, std::string(name), KeyCode::A, type,
                inUse ? 1.0f : 0.0f};
    }
};

using InputEvents = std::vector<InputEvent>;

}  // namespace engine
