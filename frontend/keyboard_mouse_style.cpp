/*
 * Tells keyboard and mouse from other controllers by name, and turns a saved controller name back
 * into a live pointer.
 */
#include "frontend/keyboard_mouse_style.h"

#include "common/input_names.h"
#include "engine/input/input_system.h"

namespace game {

bool IsKeyboardMouse(const engine::Controller* lastActive) {
    if (!lastActive) return true;
    return lastActive->name == MouseControllerName || lastActive->name == KeyboardControllerName;
}

}  // namespace game

namespace engine {

void FieldCodec<const Controller*>::Read(const Json& j, const Controller*& c, FieldReader&) {
    c = nullptr;
    if (j.is_null()) return;
    if (!j.is_string()) throw FieldError("expected a controller name or null");
    // The loop runs to the end, so with duplicate names the last one listed wins.
    for (const Controller* known : InputSystem::state().connectedControllers())
        if (known->name == j.get<std::string>()) c = known;
}

}  // namespace engine
