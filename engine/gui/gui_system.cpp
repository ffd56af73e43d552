/*
 * Carries pointer input to the GUI and runs OnGUI for each event. PollInput fills GuiInput's
 * queue, Render drains it between a layout and a repaint event, and RunEvent makes each one
 * current while the behaviours handle it. Draw calls are recorded around the repaint alone.
 */
#include "engine/gui/gui_system.h"

#include "engine/core/screen.h"
#include "engine/gui/gui.h"
#include "engine/gui/gui_input.h"
#include "engine/gui/gui_recorder.h"
#include "engine/gui/gui_utility.h"
#include "engine/input/input_system.h"

namespace engine {

GuiSystem& GuiSystem::Instance() {
    static GuiSystem system;
    return system;
}

void GuiSystem::RunEvent(Event& event) {
    // Restored at the end, so an event run from inside another leaves the outer one current.
    Event* previous = Event::current();
    Event::setCurrent(&event);
    // Decided before the loop because type() becomes Used once a control takes the event. Layout
    // and repaint go to every behaviour regardless.
    const bool input = event.type() != EventType::Layout && event.type() != EventType::Repaint;
    Runtime::Get().ForEachOnGUI([&](MonoBehaviour& mb) {
        if (input && event.type() == EventType::Used) return;
        GUI::BeginCall();
        // The owner's name only goes into recorded draw calls.
        GUIUtility::BeginOwner(mb.GetInstanceID(), GuiRecorder::recording() ? mb.gameObject().name() : std::string());
        mb.OnGUI();
    });
    // rawType() still tells a release whose type() now reads Used.
    if (event.rawType() == EventType::MouseUp) GUIUtility::setHotControl(0);
    Event::setCurrent(previous);
}

void GuiSystem::PollInput(double) {
    using Kind = InputState::PointerEvent::Kind;
    const float height = static_cast<float>(Screen::height());
    for (const auto& e : InputSystem::state().pointerEvents()) {
        // With a height of 600, y 100 from the bottom becomes 500 from the top.
        const Vector2 at(e.position.x, height - e.position.y);
        switch (e.kind) {
            case Kind::Move: GuiInput::ScriptMove(at); break;
            case Kind::Down: GuiInput::ScriptPress(at, e.button); break;
            case Kind::Up: GuiInput::ScriptRelease(at, e.button); break;
        }
    }
}

void GuiSystem::Render() {
    std::vector<Event> queued = GuiInput::TakePending();
    Event layout(EventType::Layout, GuiInput::mousePosition());
    RunEvent(layout);
    for (Event& e : queued) RunEvent(e);
    Event repaint(EventType::Repaint, GuiInput::mousePosition());
    GuiRecorder::BeginRepaint();
    RunEvent(repaint);
    GuiRecorder::EndRepaint();
}

void GuiSystem::Reset() {
    GUI::ResetSkin();
    GUI::BeginCall();
    GUIUtility::Reset();
    GuiInput::Reset();
    GuiRecorder::Clear();
    Event::setCurrent(nullptr);
}

}  // namespace engine
