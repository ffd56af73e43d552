#pragma once
#include <string>

#include "engine/core/type_registry.h"
#include "engine/input/controller.h"
#include "engine/input/input_player.h"

namespace game {

// The prompt style for a player's last active controller: keyboard/mouse when there is none
// (nothing used yet, or it went away) or when it is the keyboard or the mouse.
bool IsKeyboardMouse(const engine::Controller* lastActive);

}  // namespace game

namespace engine {
// A remembered controller shows as its name (null for none); reading a name finds the
// connected controller of that name, or none.
template <> struct FieldCodec<const Controller*> {
    static Json Write(const Controller* c, FieldWriter&) { return c ? Json(c->name) : Json(); }
    static void Read(const Json& j, const Controller*& c, FieldReader&);
};
}  // namespace engine
