#pragma once
#include "engine/input/key_code.h"
#include "engine/math/vector2.h"

namespace engine {

enum class EventType { MouseDown, MouseUp, MouseMove, MouseDrag, KeyDown, KeyUp, Repaint, Layout, Used };

// One GUI event. OnGUI runs once per event of the frame: a layout event first, then the
// frame's input events in order, then a repaint. Mouse positions are GUI coordinates: pixels
// from the top-left corner of the screen, y downwards.
class Event {
public:
    Event() = default;
    explicit Event(EventType type, Vector2 mousePosition = {}, KeyCode key = KeyCode::A, int button = 0)
        : type_(type), rawType_(type), mousePosition_(mousePosition), keyCode_(key), button_(button) {}

    // The event being handled now; null outside OnGUI.
    static Event* current();
    static void setCurrent(Event* event);

    EventType type() const { return type_; }
    // The type before Use.
    EventType rawType() const { return rawType_; }
    Vector2 mousePosition() const { return mousePosition_; }
    KeyCode keyCode() const { return keyCode_; }
    int button() const { return button_; }
    bool isMouse() const;
    bool isKey() const { return type_ == EventType::KeyDown || type_ == EventType::KeyUp; }

    // Marks the event handled: later controls and later OnGUI calls see it as Used.
    // Layout and repaint events are never used up.
    void Use();

private:
    EventType type_ = EventType::Layout;
    EventType rawType_ = EventType::Layout;
    Vector2 mousePosition_;
    KeyCode keyCode_ = KeyCode::A;
    int button_ = 0;
};

}  // namespace engine
