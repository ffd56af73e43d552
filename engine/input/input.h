#pragma once
#include <string_view>

#include "engine/input/key_code.h"
#include "engine/math/vector3.h"

namespace engine {

// The engine's own input manager: named buttons, named axes (two separate sets of names) and keys.
// Unknown names read idle. The mouse: buttons 0 left, 1 right, 2 middle (others read idle), and
// the pointer's position in screen pixels from the bottom-left corner (z is 0).
class Input {
public:
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    static float GetAxis(std::string_view name);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    static Vector3 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
};

}  // namespace engine
