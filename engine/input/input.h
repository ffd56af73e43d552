#pragma once
#include <string_view>

#include "engine/input/key_code.h"

namespace engine {

// The engine's own input manager: named buttons, named axes (two separate sets of names) and keys.
// Unknown names read idle.
class Input {
public:
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    static float GetAxis(std::string_view name);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
};

}  // namespace engine
