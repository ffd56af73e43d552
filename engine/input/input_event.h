#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/controller.h"
#include "engine/input/key_code.h"
#include "engine/math/vector2.h"

namespace engine {

// One change reported by an input source, stamped with the real time it happened.
struct InputEvent {
    enum class Target { Action, Button, Axis, Key, Controller, MouseMove, MouseButton };

    double time = 0.0;
    Target target = Target::Button;
    int player = 0;        // Action and Controller: the input player
    std::string name;      // the action, button, axis or controller name
    KeyCode key = KeyCode::A;                                  // Key only
    ControllerType controllerType = ControllerType::Joystick;  // Controller only
    // Buttons and keys: pressed while != 0. Axes: the new value. Controller: != 0 means it is in
    // use (it connects first if new), 0 means it disconnects.
    float value = 0.0f;
    // MouseMove: where the pointer goes, in screen pixels from the bottom-left corner.
    Vector2 position;
    // MouseButton: 0 left, 1 right, 2 middle.
    int mouseButton = 0;

    static InputEvent Action(double time, int player, std::string_view action, float value) {
        InputEvent e = At(time, Target::Action, value);
        e.player = player;
        e.name = action;
        return e;
    }
    static InputEvent Button(double time, std::string_view button, float value) {
        InputEvent e = At(time, Target::Button, value);
        e.name = button;
        return e;
    }
    static InputEvent Axis(double time, std::string_view axis, float value) {
        InputEvent e = At(time, Target::Axis, value);
        e.name = axis;
        return e;
    }
    static InputEvent Key(double time, KeyCode key, float value) {
        InputEvent e = At(time, Target::Key, value);
        e.key = key;
        return e;
    }
    static InputEvent ControllerUse(double time, int player, std::string_view name,
                                    ControllerType type, bool inUse) {
        InputEvent e = At(time, Target::Controller, inUse ? 1.0f : 0.0f);
        e.player = player;
        e.name = name;
        e.controllerType = type;
        return e;
    }
    static InputEvent MouseMove(double time, Vector2 position) {
        InputEvent e = At(time, Target::MouseMove, 0.0f);
        e.position = position;
        return e;
    }
    static InputEvent MouseButton(double time, int button, bool pressed) {
        InputEvent e = At(time, Target::MouseButton, pressed ? 1.0f : 0.0f);
        e.mouseButton = button;
        return e;
    }
    bool isPointer() const { return target == Target::MouseMove || target == Target::MouseButton; }

private:
    static InputEvent At(double time, Target target, float value) {
        InputEvent e;
        e.time = time;
        e.target = target;
        e.value = value;
        return e;
    }
};

using InputEvents = std::vector<InputEvent>;

}  // namespace engine
