/*
 * Turns the input events of a frame into channel values, pointer changes and controller
 * connections. Step drives it: it ends last frame's edges, numbers the new events in time order,
 * files them in a queue per channel or in the pointer's queue, takes out what may apply now, and
 * applies that in number order. Events held back stay queued for a later Step. The const lookups
 * hand out null for a name that no event has used yet, while Channel creates the entry. Controller
 * listeners run in the middle of a Step, before later events of the same frame have been applied.
 */
#include "engine/input/input_state.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/debug.h"

namespace engine {

// Both are stored in controllers_ but never put in connected_, which is why ApplyController treats
// them apart. The deque keeps element addresses on push_back, so keyboard_ stays good when the
// mouse and later joysticks are added.
InputState::InputState() {
    controllers_.push_back({0, "Keyboard", ControllerType::Keyboard});
    keyboard_ = &controllers_.back();
    controllers_.push_back({1, "Mouse", ControllerType::Mouse});
    mouse_ = &controllers_.back();
}

void InputState::Reset() {
    for (auto& player : players_) player.Reset();
    buttons_.clear();
    axes_.clear();
    keys_.clear();
    // The queues are keyed by the addresses of channels in the maps cleared above, so they have to
    // go together with them.
    waiting_.clear();
    pointerWaiting_ = {};
    nextOrder_ = 0;
    mouseButtons_ = {};
    mousePosition_ = Vector2();
    pointerPresent_ = false;
    pointerEvents_.clear();
    // Disconnected controllers stay stored (see controllers_); only the connections end.
    connected_.clear();
    // Ids are unique only between two resets: a joystick stored before one can have the same id as
    // a joystick connected after it, but never the same address.
    nextJoystickId_ = kFirstJoystickId;
    // nextListenerId_ is left running, so an id kept from before the reset cannot remove a
    // listener added afterwards.
    listeners_.clear();
}

InputPlayer* InputState::player(int id) {
    return id >= 0 && id < kPlayerCount ? &players_[id] : nullptr;
}

const InputChannel* InputState::button(std::string_view name) const {
    auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : &it->second;
}

const InputChannel* InputState::axis(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? nullptr : &it->second;
}

namespace {
// The mouse button a key code names, or -1.
int MouseButtonOfKey(KeyCode key) {
    switch (key) {
        case KeyCode::Mouse0: return 0;
        case KeyCode::Mouse1: return 1;
        case KeyCode::Mouse2: return 2;
        default: return -1;
    }
}
}  // namespace

const InputChannel* InputState::mouseButton(int button) const {
    return button >= 0 && button < kMouseButtonCount ? &mouseButtons_[button] : nullptr;
}

// Step rewrites key events for Mouse0..Mouse2 as mouse button events, so keys_ has no entry for
// them and the mouse channels must answer.
const InputChannel* InputState::key(KeyCode key) const {
    if (int button = MouseButtonOfKey(key); button >= 0) return mouseButton(button);
    auto it = keys_.find(key);
    return it == keys_.end() ? nullptr : &it->second;
}

// Finds the event's channel, creating it idle on first use. Map nodes do not move, so the pointer
// can stay in waiting_ across frames. Null for an action of a player other than 0 or 1, which
// makes Step drop the event.
InputChannel* InputState::Channel(const InputEvent& event) {
    switch (event.target) {
        case InputEvent::Target::Action: {
            InputPlayer* p = player(event.player);
            if (!p) return nullptr;
            return &p->actions_.try_emplace(event.name).first->second;
        }
        case InputEvent::Target::Button: return &buttons_.try_emplace(event.name).first->second;
        case InputEvent::Target::Axis: return &axes_.try_emplace(event.name).first->second;
        case InputEvent::Target::Key: return &keys_[event.key];
        case InputEvent::Target::Controller:
        case InputEvent::Target::MouseMove:
        case InputEvent::Target::MouseButton: return nullptr;
    }
    return nullptr;
}

// n must not exceed the number of events from head on; DueOf and PointerDue both count from head,
// so they keep to that.
void InputState::Queue::TakeFront(std::size_t n, std::vector<Pending>& out) {
    for (std::size_t i = 0; i < n; ++i) out.push_back(std::move(items[head++]));
    // Taken events leave the front; the storage is compacted once they are most of it.
    if (head == items.size()) {
        items.clear();
        head = 0;
    } else if (head > 64 && head * 2 > items.size()) {
        // With 100 items and head at 65, 130 > 100 holds and the remaining 35 move to the front.
        // The floor of 64 spares short queues this shifting.
        items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(head));
        head = 0;
    }
}

// Plays the queue forward on a copy of the held state and stops before the second change. A
// released channel with 1, 1, 0, 1 waiting yields 2: the second 1 changes nothing and the 0 is the
// second edge. The next frame yields 1, the 0 alone. An axis going from 0.3 to 0.7 stays pressed,
// so it is not an edge.
std::size_t InputState::DueOf(const InputChannel& channel, const Queue& queue) {
    bool held = channel.held();
    bool changed = false;
    std::size_t n = 0;
    for (std::size_t i = queue.head; i < queue.items.size(); ++i, ++n) {
        const bool pressed = queue.items[i].event.value != 0.0f;
        if (pressed == held) continue;
        if (changed) break;
        changed = true;
        held = pressed;
    }
    return n;
}

// The held states need no update in the loop, since it ends at the first change. With the left
// button up and move, down, move, up waiting, this frame takes 2 events and the next takes the
// other 2.
std::size_t InputState::PointerDue() const {
    std::array<bool, kMouseButtonCount> held{};
    for (int b = 0; b < kMouseButtonCount; ++b) held[b] = mouseButtons_[b].held();
    std::size_t n = 0;
    for (std::size_t i = pointerWaiting_.head; i < pointerWaiting_.items.size(); ++i) {
        const InputEvent& e = pointerWaiting_.items[i].event;
        ++n;
        // An event for a button outside 0..2 counts as due, so it leaves the queue without ending
        // the frame's share; the range test also guards the index into held.
        if (e.target != InputEvent::Target::MouseButton || e.mouseButton < 0 || e.mouseButton >= kMouseButtonCount)
            continue;
        // The first press or release of the frame is the pointer's last event in it.
        if ((e.value != 0.0f) != held[e.mouseButton]) break;
    }
    return n;
}

void InputState::Step(InputEvents due) {
    // This must come before anything is applied: TrySet refuses a second edge in one frame, so a
    // channel still marked from the last frame would turn down its new event.
    for (auto& p : players_)
        for (auto& [name, channel] : p.actions_) channel.BeginFrame();
    for (auto& [name, channel] : buttons_) channel.BeginFrame();
    for (auto& [name, channel] : axes_) channel.BeginFrame();
    for (auto& [key, channel] : keys_) channel.BeginFrame();
    for (auto& channel : mouseButtons_) channel.BeginFrame();
    pointerEvents_.clear();

    // What waits from earlier frames came before everything due now; due events keep their
    // order at equal times.
    auto earlier = [](const InputEvent& a, const InputEvent& b) { return a.time < b.time; };
    if (!std::is_sorted(due.begin(), due.end(), earlier)) std::stable_sort(due.begin(), due.end(), earlier);
    std::vector<Pending> now;
    for (auto& event : due) {
        // From here on the number decides, not the time: an event left over as number 7 applies
        // before number 8 of a later call, even if number 8 carries an earlier time.
        Pending p{nextOrder_++, nullptr, std::move(event)};
        if (p.event.target == InputEvent::Target::Controller) {
            now.push_back(std::move(p));  // a connection never waits
            continue;
        }
        // Going through the pointer's queue keeps such a key in order with the moves around it.
        // Its value becomes plain 1 or 0.
        if (p.event.target == InputEvent::Target::Key && MouseButtonOfKey(p.event.key) >= 0)
            p.event = InputEvent::MouseButton(p.event.time, MouseButtonOfKey(p.event.key), p.event.value != 0.0f);
        if (p.event.isPointer()) {
            pointerWaiting_.Push(std::move(p));
            continue;
        }
        p.channel = Channel(p.event);
        if (!p.channel) continue;
        waiting_[p.channel].Push(std::move(p));
    }

    // Each channel takes what it may this frame; the rest stays in its queue, in order.
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        // DueOf reads the channel before this frame's events touch it. Emptied queues are dropped,
        // so the next Step visits only channels that still have something waiting.
        it->second.TakeFront(DueOf(*it->first, it->second), now);
        it = it->second.empty() ? waiting_.erase(it) : std::next(it);
    }
    pointerWaiting_.TakeFront(PointerDue(), now);

    // Applied in time order across inputs, as they happened: a controller change and the
    // player's actions around it decide its last active controller.
    std::sort(now.begin(), now.end(), [](const Pending& a, const Pending& b) { return a.order < b.order; });
    for (auto& p : now) {
        const InputEvent& event = p.event;
        if (event.target == InputEvent::Target::Controller) {
            ApplyController(event);
        } else if (event.isPointer()) {
            bool edge = false;
            ApplyPointer(event, edge);
        } else {
            // The result can be ignored: DueOf let through at most one edge for this channel.
            // PointerDue does the same for ApplyPointer above.
            p.channel->TrySet(event.value);
            // Input that names no device of its own comes from the keyboard.
            if (event.target == InputEvent::Target::Action) {
                // The index is in range, because Channel gave null for other players and Step
                // dropped those events. After a joystick disconnects, the player's next action
                // makes the keyboard the last active controller again.
                InputPlayer& player = players_[event.player];
                if (!player.lastActive_) player.lastActive_ = keyboard_;
            }
        }
    }
}

bool InputState::ApplyPointer(const InputEvent& event, bool& edge) {
    pointerPresent_ = true;
    if (event.target == InputEvent::Target::MouseMove) {
        mousePosition_ = event.position;
        pointerEvents_.push_back({PointerEvent::Kind::Move, 0, mousePosition_});
        return true;
    }
    if (event.mouseButton < 0 || event.mouseButton >= kMouseButtonCount) return true;  // no such button
    InputChannel& channel = mouseButtons_[event.mouseButton];
    // A press of a button already held succeeds but adds no pointer event, so Down and Up
    // alternate for each button.
    const bool was = channel.held();
    if (!channel.TrySet(event.value)) return false;
    if (channel.held() != was) {
        edge = true;
        pointerEvents_.push_back({channel.held() ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                                  event.mouseButton, mousePosition_});
    }
    return true;
}

void InputState::ApplyController(const InputEvent& event) {
    InputPlayer* p = player(event.player);
    bool inUse = event.value != 0.0f;
    if (event.controllerType == ControllerType::Keyboard ||
        event.controllerType == ControllerType::Mouse) {
        // Only use matters for these two: an event with value 0 changes nothing, and no listener
        // is called.
        const Controller* always =
            event.controllerType == ControllerType::Keyboard ? keyboard_ : mouse_;
        if (inUse && p) p->lastActive_ = always;
        return;
    }

    // The player is not part of the match, so one name and type used by both players is a single
    // controller.
    auto it = std::find_if(connected_.begin(), connected_.end(), [&](const Controller* c) {
        return c->name == event.name && c->type == event.controllerType;
    });
    if (inUse) {
        const Controller* controller = it == connected_.end() ? nullptr : *it;
        if (!controller) {
            // Each connection gets a new record. A joystick that connects as id 2, leaves and
            // comes back is id 3 at a new address, and the old record stays for those who remember
            // it.
            controllers_.push_back({nextJoystickId_++, event.name, event.controllerType});
            controller = &controllers_.back();
            connected_.push_back(controller);
            Notify(true, *controller);
        }
        // Set after Notify, so a connection listener still sees the player's previous last active
        // controller.
        if (p) p->lastActive_ = controller;
        return;
    }
    if (it == connected_.end()) return;  // not connected: nothing to end
    const Controller* gone = *it;
    // Both the connection and the last active pointers are cleared before Notify, so a listener
    // already sees the state without this controller. The record itself stays in controllers_, so
    // it can still be passed on.
    connected_.erase(it);
    for (auto& each : players_)
        if (each.lastActive_ == gone) each.lastActive_ = nullptr;
    Notify(false, *gone);
}

// Both kinds of listener draw ids from one counter, so RemoveListener needs no more than the id.
int InputState::AddConnectedListener(ControllerListener listener) {
    listeners_.push_back({nextListenerId_, true, std::move(listener)});
    return nextListenerId_++;
}

int InputState::AddDisconnectedListener(ControllerListener listener) {
    listeners_.push_back({nextListenerId_, false, std::move(listener)});
    return nextListenerId_++;
}

void InputState::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void InputState::Notify(bool connected, const Controller& controller) {
    // A copy: a listener may add or remove listeners.
    auto listeners = listeners_;
    for (const auto& listener : listeners) {
        if (listener.connected != connected) continue;
        // A listener removed by an earlier one in this round is skipped; one added during the
        // round is not in the copy and first hears the next change.
        bool stillListening = std::any_of(listeners_.begin(), listeners_.end(),
                                          [&](const Listener& l) { return l.id == listener.id; });
        if (!stillListening) continue;
        // Listeners are game code; one that fails must not leave the poll half done.
        try {
            listener.call(controller);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Controller ") + (connected ? "connected" : "disconnected") +
                            " listener failed (" + controller.name + "): " + e.what());
        }
    }
}

}  // namespace engine
