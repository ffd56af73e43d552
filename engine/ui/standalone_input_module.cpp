/*
 * Turns mouse and player input into UI events once per Process call. The pointer goes first: a
 * raycast finds the object under it, hover changes are sent, then presses and releases. Navigation
 * follows, aimed at the current selection, and submit and cancel are tried only if no handler used
 * a move in that call. Hover, held presses and repeat timing persist between calls.
 */
#include "engine/ui/standalone_input_module.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/input/re_input.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"

namespace engine {
namespace {

MoveDirection DirectionOf(Vector2 move, float deadZone) {
    // Compares squared lengths, so the dead zone is a circle: with 0.6, a move of (0.5, 0.4)
    // passes because 0.41 exceeds 0.36, and it counts as Right. Equal axes fall through to Up or
    // Down.
    if (move.sqrMagnitude() <= deadZone * deadZone) return MoveDirection::None;
    if (std::fabs(move.x) > std::fabs(move.y)) return move.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return move.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

}  // namespace

// Keeps a live selection and falls back to the first selected object only when there is none.
void StandaloneInputModule::ActivateModule(EventSystem& eventSystem) {
    Ref<GameObject> toSelect = eventSystem.currentSelectedGameObject();
    if (!toSelect) toSelect = eventSystem.firstSelectedGameObject();
    eventSystem.SetSelectedGameObject(toSelect);
}

void StandaloneInputModule::Process(EventSystem& eventSystem) {
    ProcessPointer(eventSystem);
    const InputPlayer* player = ReInput::GetPlayer(playerId_);
    if (!player || !eventSystem.sendNavigationEvents()) return;
    if (!SendMoveEvent(eventSystem, *player)) SendSubmitAndCancel(eventSystem, *player);
}

void StandaloneInputModule::ProcessPointer(EventSystem& eventSystem) {
    const InputState& input = InputSystem::state();
    if (!input.pointerPresent()) return;
    const Vector2 position = input.mousePosition();
    std::vector<RaycastResult> hits = eventSystem.RaycastAll(position);
    const Ref<GameObject> over = hits.empty() ? Ref<GameObject>() : hits.front().gameObject;
    // Runs even when nothing was hit, since an empty target is what sends exits to the objects
    // hovered before.
    UpdateHover(eventSystem, over, position);
    for (int b = 0; b < kPointerButtons; ++b) {
        const InputChannel* channel = input.mouseButton(b);
        const auto button = static_cast<PointerEventData::InputButton>(b);
        // The press is handled before the release, so a click that starts and ends within one
        // frame is still delivered whole. What PointerPress returns is kept per button until that
        // button goes up.
        if (channel->down()) press_[b] = eventSystem.PointerPress(over.get(), position, button);
        if (channel->up()) {
            Ref<GameObject> press = std::move(press_[b]);
            // The slot is emptied before the release is sent, so handlers run with no press
            // recorded for this button.
            press_[b] = {};
            eventSystem.PointerRelease(press, over.get(), position, button);
        }
    }
}

// Compares the hit object and its ancestors with the last hovered chain. Moving from one button to
// its sibling in a panel sends an exit to the first and an enter to the second; the panel, present
// in both chains, hears nothing.
void StandaloneInputModule::UpdateHover(EventSystem& eventSystem, const Ref<GameObject>& over, Vector2 position) {
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = over ? &over->transform() : nullptr; t; t = t->parent())
        chain.emplace_back(&t->gameObject());
    auto contains = [](const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& object) {
        return std::any_of(list.begin(), list.end(), [&](const Ref<GameObject>& r) { return r == object; });
    };
    // An object that went inactive has left the hover without an exit (it hears none); it
    // gets a fresh enter if the pointer finds it again.
    std::erase_if(hovered_, [](const Ref<GameObject>& h) { return !h || !h->activeInHierarchy(); });
    std::vector<Ref<GameObject>> left;
    for (const Ref<GameObject>& h : hovered_)
        if (!contains(chain, h)) left.push_back(h);
    std::vector<Ref<GameObject>> entered;
    for (const Ref<GameObject>& c : chain)
        if (!contains(hovered_, c)) entered.push_back(c);
    pointerEnter_ = over;
    // Stored before any handler runs; the loops below walk local lists, so a handler cannot
    // disturb them by changing the hover state.
    hovered_ = chain;
    PointerEventData data(&eventSystem, position);
    data.pointerEnter = over;
    for (const Ref<GameObject>& h : left)
        ExecuteEvents::Execute<IPointerExitHandler>(h.get(), "OnPointerExit",
                                                    [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
    for (const Ref<GameObject>& e : entered)
        ExecuteEvents::Execute<IPointerEnterHandler>(e.get(), "OnPointerEnter",
                                                     [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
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
    // A perpendicular move gives a dot product of 0 and so counts as a new direction, just like a
    // reversal.
    bool similarDir = Vector2::Dot(move, lastMoveVector_) > 0;
    if (!allow) {
        // The count is 1 only after the first move of a run. With a delay of 0.5 and 10 actions
        // per second, a held direction moves at 0, just after 0.5, then about every 0.1 seconds.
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
    // A change of direction restarts the run at 1, so the long delay applies again before its
    // first repeat.
    if (!similarDir) consecutiveMoveCount_ = 0;
    ++consecutiveMoveCount_;
    prevActionTime_ = now;
    lastMoveVector_ = move;
    // True only if a handler used the event; an unused move still updates the timing but lets
    // submit and cancel run.
    return data.used();
}

void StandaloneInputModule::SendSubmitAndCancel(EventSystem& eventSystem, const InputPlayer& player) {
    GameObject* selected = eventSystem.currentSelectedGameObject().get();
    if (!selected) return;
    BaseEventData data(&eventSystem);
    const bool submit = player.GetButtonDown(submitButton_) ||
                        (!secondSubmitButton_.empty() && player.GetButtonDown(secondSubmitButton_));
    if (submit)
        ExecuteEvents::Execute<ISubmitHandler>(selected, "OnSubmit", [&](ISubmitHandler& h) { h.OnSubmit(data); });
    // Read again because a submit handler may have changed or cleared the selection; cancel goes
    // to whatever is selected now.
    selected = eventSystem.currentSelectedGameObject().get();
    if (selected && player.GetButtonDown(cancelButton_))
        ExecuteEvents::Execute<ICancelHandler>(selected, "OnCancel", [&](ICancelHandler& h) { h.OnCancel(data); });
}

}  // namespace engine
