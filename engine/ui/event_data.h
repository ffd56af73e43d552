#pragma once
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine {

class EventSystem;
class GameObject;

enum class MoveDirection { Left, Up, Right, Down, None };

// What the event system hands its handlers; a handler may mark an event used.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system) : eventSystem_(system) {}
    virtual ~BaseEventData() = default;
    EventSystem* eventSystem() const { return eventSystem_; }
    bool used() const { return used_; }
    void Use() { used_ = true; }

private:
    EventSystem* eventSystem_;
    bool used_ = false;
};

// A navigation move.
class AxisEventData : public BaseEventData {
public:
    AxisEventData(EventSystem* system, MoveDirection dir, Vector2 vector)
        : BaseEventData(system), moveDir_(dir), moveVector_(vector) {}
    MoveDirection moveDir() const { return moveDir_; }
    Vector2 moveVector() const { return moveVector_; }

private:
    MoveDirection moveDir_;
    Vector2 moveVector_;
};

// A pointer entering or leaving, a press, release or click at a screen point (pixels from the
// bottom-left), with the mouse button concerned.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    PointerEventData(EventSystem* system, Vector2 position, InputButton button = InputButton::Left)
        : BaseEventData(system), position_(position), button_(button) {}
    Vector2 position() const { return position_; }
    InputButton button() const { return button_; }
    // The object the pointer went down on (the one that handles the press, else the one hit).
    Ref<GameObject> pointerPress;
    // The topmost object under the pointer.
    Ref<GameObject> pointerEnter;

private:
    Vector2 position_;
    InputButton button_;
};

}  // namespace engine
