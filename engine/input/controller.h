#pragma once
#include <string>

namespace engine {

enum class ControllerType { Keyboard, Mouse, Joystick, Custom };

// A device known to the input kit. The object stays at one address for the whole run, also
// after it disconnects, so a remembered `const Controller*` compares safely with the current one.
struct Controller {
    int id = 0;
    std::string name;
    ControllerType type = ControllerType::Joystick;
};

}  // namespace engine
