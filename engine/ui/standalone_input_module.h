#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace engine {

class EventSystem;
class InputPlayer;

// Turns an input-kit player's menu actions into UI navigation, submit and cancel for the event
// system on the same object. The action names are fields (the engine knows no game names);
// their defaults are the game's menu actions.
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
    // One frame: a move to the selection, else submit and cancel to it.
    void Process(EventSystem& eventSystem);

private:
    bool SendMoveEvent(EventSystem& eventSystem, const InputPlayer& player);
    void SendSubmitAndCancel(EventSystem& eventSystem, const InputPlayer& player);

    int playerId_ = 0;
    std::string horizontalAxis_ = "MoveHorizontal";
    std::string verticalAxis_ = "MoveVertical";
    std::string submitButton_ = "Jump";
    std::string cancelButton_ = "UICancel";
    float inputActionsPerSecond_ = 10.0f;
    float repeatDelay_ = 0.5f;
    float moveDeadZone_ = 0.5f;

    double prevActionTime_ = 0.0;
    Vector2 lastMoveVector_;
    int consecutiveMoveCount_ = 0;
};

}  // namespace engine
