#include "engine/ui/standalone_input_module.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/re_input.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"

namespace engine {
namespace {

MoveDirection DirectionOf(Vector2 move, float deadZone) {
    if (move.sqrMagnitude() <= deadZone * deadZone) return MoveDirection::None;
    if (std::fabs(move.x) > std::fabs(move.y)) return move.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return move.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

}  // namespace

void StandaloneInputModule::ActivateModule(EventSystem& eventSystem) {
    Ref<GameObject> toSelect = eventSystem.currentSelectedGameObject();
    if (!toSelect) toSelect = eventSystem.firstSelectedGameObject();
    eventSystem.SetSelectedGameObject(toSelect);
}

void StandaloneInputModule::Process(EventSystem& eventSystem) {
    const InputPlayer* player = ReInput::GetPlayer(playerId_);
    if (!player || !eventSystem.sendNavigationEvents()) return;
    if (!SendMoveEvent(eventSystem, *player)) SendSubmitAndCancel(eventSystem, *player);
}

bool StandaloneInputModule::SendMoveEvent(EventSystem& eventSystem, const InputPlayer& player) {
    // Real time, so that menus navigate while the game is paused.
    const double now = Time::realtimeAsDouble();
    Vector2 move(player.GetAxis(horizontalAxis_), player.GetAxis(verticalAxis_));
    if (std::fabs(move.x) < 1e-6f && std::fabs(move.y) < 1e-6f) {
        consecutiveMoveCount_ = 0;
        return false;
    }
    // A fresh press moves at once; holding repeats after the delay, then at the action rate.
    bool allow = player.GetButtonDown(horizontalAxis_) || player.GetButtonDown(verticalAxis_);
    bool similarDir = Vector2::Dot(move, lastMoveVector_) > 0;
    if (!allow) {
        double wait = similarDir && consecutiveMoveCount_ == 1
                          ? repeatDelay_
                          : (inputActionsPerSecond_ > 0 ? 1.0 / inputActionsPerSecond_ : 0.0);
        allow = now > prevActionTime_ + wait;
    }
    if (!allow) return false;
    MoveDirection dir = DirectionOf(move, moveDeadZone_);
    if (dir == MoveDirection::None) {
        consecutiveMoveCount_ = 0;
        return false;
    }
    AxisEventData data(&eventSystem, dir, move);
    ExecuteEvents::Execute<IMoveHandler>(eventSystem.currentSelectedGameObject().get(), "OnMove",
                                         [&](IMoveHandler& h) { h.OnMove(data); });
    if (!similarDir) consecutiveMoveCount_ = 0;
    ++consecutiveMoveCount_;
    prevActionTime_ = now;
    lastMoveVector_ = move;
    return data.used();
}

void StandaloneInputModule::SendSubmitAndCancel(EventSystem& eventSystem, const InputPlayer& player) {
    GameObject* selected = eventSystem.currentSelectedGameObject().get();
    if (!selected) return;
    BaseEventData data(&eventSystem);
    if (player.GetButtonDown(submitButton_))
        ExecuteEvents::Execute<ISubmitHandler>(selected, "OnSubmit", [&](ISubmitHandler& h) { h.OnSubmit(data); });
    selected = eventSystem.currentSelectedGameObject().get();
    if (selected && player.GetButtonDown(cancelButton_))
        ExecuteEvents::Execute<ICancelHandler>(selected, "OnCancel", [&](ICancelHandler& h) { h.OnCancel(data); });
}

}  // namespace engine
