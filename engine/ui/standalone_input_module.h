#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine {

class EventSystem;
class InputPlayer;

// Turns the pointer and an input-kit player's menu actions into UI events for the event system on
// the same object. The pointer (once it has reported at all) hovers the topmost graphic under it
// and everything above that graphic (enter and exit), and its buttons press and click there; the
// player's actions navigate, submit and cancel. The action names are fields (the engine knows no
// game names); their defaults are the game's menu actions.
class StandaloneInputModule : public Behaviour {
public:
    int playerId() const { return playerId_; }
    void setPlayerId(int id) { playerId_ = id; }
    const std::string& horizontalAxis() const { return horizontalAxis_; }
    void setHorizontalAxis(std::string name) { horizontalAxis_ = std::move(name); }
    const std::string& verticalAxis() const { return verticalAxis_; }
    void setVerticalAxis(std::string name) { verticalAxis_ = std::move(name); }
    const std::string& submitButton() const { return submitButton_; }
    void setSubmitButton(std::string name) { submitButton_ = std::move(name); }
    // A second action that submits as well (empty: none), so that a menu confirms on the
    // confirm key as on the jump key.
    const std::string& secondSubmitButton() const { return secondSubmitButton_; }
    void setSecondSubmitButton(std::string name) { secondSubmitButton_ = std::move(name); }
    const std::string& cancelButton() const { return cancelButton_; }
    void setCancelButton(std::string name) { cancelButton_ = std::move(name); }
    // Moves per second while a direction is held, after the repeat delay (seconds of real time).
    float inputActionsPerSecond() const { return inputActionsPerSecond_; }
    void setInputActionsPerSecond(float value) { inputActionsPerSecond_ = value; }
    float repeatDelay() const { return repeatDelay_; }
    void setRepeatDelay(float value) { repeatDelay_ = value; }
    // A move needs the axes' combined deflection beyond this.
    float moveDeadZone() const { return moveDeadZone_; }
    void setMoveDeadZone(float value) { moveDeadZone_ = value; }

    // When it becomes the event system's module: selects the first selection if none.
    void ActivateModule(EventSystem& eventSystem);
    // One frame: the pointer's hover, presses and releases; then a move to the selection, else
    // submit and cancel to it.
    void Process(EventSystem& eventSystem);

    // Whether the pointer is over a UI graphic.
    bool pointerOverGameObject() const { return static_cast<bool>(pointerEnter_); }

private:
    void ProcessPointer(EventSystem& eventSystem);
    // Exits from the hovered objects the pointer has left, then enters into the new ones,
    // deepest first both times.
    void UpdateHover(EventSystem& eventSystem, const Ref<GameObject>& over, Vector2 position);
    bool SendMoveEvent(EventSystem& eventSystem, const InputPlayer& player);
    void SendSubmitAndCancel(EventSystem& eventSystem, const InputPlayer& player);

    int playerId_ = 0;
    std::string horizontalAxis_ = "MoveHorizontal";
    std::string verticalAxis_ = "MoveVertical";
    std::string submitButton_ = "Jump";
    std::string secondSubmitButton_ = "Confirm";
    std::string cancelButton_ = "UICancel";
    float inputActionsPerSecond_ = 10.0f;
    float repeatDelay_ = 0.5f;
    float moveDeadZone_ = 0.5f;

    double prevActionTime_ = 0.0;
    Vector2 lastMoveVector_;
    int consecutiveMoveCount_ = 0;

    Ref<GameObject> pointerEnter_;          // the topmost object under the pointer
    std::vector<Ref<GameObject>> hovered_;  // it and the objects above it, deepest first
    static constexpr int kPointerButtons = 3;
    std::array<Ref<GameObject>, kPointerButtons> press_;  // per mouse button, while it is held
};

}  // namespace engine
