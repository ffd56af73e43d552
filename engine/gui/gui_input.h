#pragma once
#include <vector>

#include "engine/gui/event.h"
#include "engine/input/key_code.h"
#include "engine/math/vector2.h"

namespace engine {

// Pointer and key events for the GUI, queued until the next frame's GUI pass, which hands them
// to OnGUI in order. Positions are GUI coordinates (pixels from the top-left, y downwards).
// Tests script them; a windowed back end pushes the real mouse here.
class GuiInput {
public:
    // Press and release at one point: a click on whatever is there.
    static void ScriptClick(Vector2 position, int button = 0);
    static void ScriptPress(Vector2 position, int button = 0);
    // Moves the pointer; while a button is held this is a drag.
    static void ScriptMove(Vector2 position);
    static void ScriptRelease(Vector2 position, int button = 0);
    // Key down then up.
    static void ScriptKey(KeyCode key);
    static void Push(const Event& event);

    // The pointer's last position.
    static Vector2 mousePosition();
    static bool buttonHeld();

    // --- used by the GUI ---
    static std::vector<Event> TakePending();
    static void Reset();
};

}  // namespace engine
