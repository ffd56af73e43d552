/*
 * Queues GUI events until TakePending hands them over, and tracks the pointer position and held
 * state beside the queue. The Script functions all go through Push, so scripted and directly
 * pushed events update that state alike.
 */
#include "engine/gui/gui_input.h"

namespace engine {
namespace {
struct State {
    std::vector<Event> pending;
    Vector2 position;
    bool held = false;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

void GuiInput::Push(const Event& event) {
    auto& s = S();
    if (event.isMouse()) s.position = event.mousePosition();
    if (event.type() == EventType::MouseDown) s.held = true;
    if (event.type() == EventType::MouseUp) s.held = false;
    s.pending.push_back(event);
}

void GuiInput::ScriptPress(Vector2 position, int button) {
    Push(Event(EventType::MouseDown, position, KeyCode::A, button));
}

void GuiInput::ScriptRelease(Vector2 position, int button) {
    Push(Event(EventType::MouseUp, position, KeyCode::A, button));
}

void GuiInput::ScriptMove(Vector2 position) {
    // Push sets held as soon as a press is queued, so press, move, release in one frame gives
    // MouseDown, MouseDrag, MouseUp.
    Push(Event(S().held ? EventType::MouseDrag : EventType::MouseMove, position));
}

void GuiInput::ScriptClick(Vector2 position, int button) {
    ScriptPress(position, button);
    ScriptRelease(position, button);
}

void GuiInput::ScriptKey(KeyCode key) {
    Push(Event(EventType::KeyDown, S().position, key));
    Push(Event(EventType::KeyUp, S().position, key));
}

Vector2 GuiInput::mousePosition() { return S().position; }
bool GuiInput::buttonHeld() { return S().held; }

std::vector<Event> GuiInput::TakePending() {
    std::vector<Event> out;
    // The swap empties only the queue; position and held survive, so a drag can span several
    // frames.
    out.swap(S().pending);
    return out;
}

void GuiInput::Reset() { S() = State{}; }

}  // namespace engine
