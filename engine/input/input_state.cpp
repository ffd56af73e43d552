/*
 * Turns timed input events into the per-frame state that players, buttons, axes, keys and the
 * pointer are read from. Step ends the old edges, merges the events left over from the last frame
 * with the new ones, sorts them and sends each to ApplyController, ApplyPointer or the channel
 * that Channel finds. What cannot apply yet goes back to heldOver_ for the next Step. Controllers
 * sit in a deque that only grows, so connected_ and each player's lastActive_ can hold plain
 * pointers into it.
 */
#include "engine/input/input_state.h"

#include <algorithm>
#include <exception>
#include <set>
#include <string>

#include "engine/core/debug.h"

namespace engine {

InputState::InputState() {
    controllers_.push_back({0, "Keyboard", ControllerType::Keyboard});
    // Stays valid through the next push_back: a deque that grows at its end does not move its
    // elements, as a vector could.
    keyboard_ = &controllers_.back();
    controllers_.push_back({1, "Mouse", ControllerType::Mouse});
    mouse_ = &controllers_.back();
}

void InputState::Reset() {
    for (auto& player : players_) player.Reset();
    buttons_.clear();
    axes_.clear();
    keys_.clear();
    heldOver_.clear();
    mouseButtons_ = {};
    mousePosition_ = Vector2();
    pointerPresent_ = false;
    pointerEvents_.clear();
    // Disconnected controllers stay stored (see controllers_); only the connections end.
    connected_.clear();
    nextJoystickId_ = kFirstJoystickId;
    // nextListenerId_ is not restarted, so an id handed out before the reset cannot remove a
    // listener added after it.
    listeners_.clear();
}

InputPlayer* InputState::player(int id) {
    return id >= 0 && id < kPlayerCount ? &players_[id] : nullptr;
}

// A lookup that creates nothing: null until the first event for that name since the last Reset.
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

const InputChannel* InputState::key(KeyCode key) const {
    // Step rewrites these keys as mouse button events, so keys_ holds no entry for them.
    if (int button = MouseButtonOfKey(key); button >= 0) return mouseButton(button);
    auto it = keys_.find(key);
    return it == keys_.end() ? nullptr : &it->second;
}

// Finds the channel of an event and creates it on first use. Map nodes do not move when others are
// inserted, so the pointer can serve as the channel's identity in Step's waiting set. Null means
// that Step drops the event, as for an action of a player other than 0 or 1.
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

void InputState::Step(InputEvents due) {
    // The old edges must end before any event applies; run later, these loops would wipe the edges
    // this frame has just made.
    for (auto& p : players_)
        for (auto& [name, channel] : p.actions_) channel.BeginFrame();
    for (auto& [name, channel] : buttons_) channel.BeginFrame();
    for (auto& [name, channel] : axes_) channel.BeginFrame();
    for (auto& [key, channel] : keys_) channel.BeginFrame();
    for (auto& channel : mouseButtons_) channel.BeginFrame();
    pointerEvents_.clear();

    InputEvents events = std::move(heldOver_);
    // A moved-from container may hold anything, so it is emptied before this frame's waiting
    // events go in.
    heldOver_.clear();
    // The held-over events go in first, so at equal times the stable sort keeps them ahead of the
    // new ones.
    events.insert(events.end(), std::make_move_iterator(due.begin()),
                  std::make_move_iterator(due.end()));
    std::stable_sort(events.begin(), events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.time < b.time; });

    // Channels that have refused an event this frame; their later events wait too, which keeps
    // their order. With down, up and down of one button in a single poll, the first down applies
    // now, the up on the next Step and the second down on the one after.
    std::set<const InputChannel*> waiting;
    bool pointerWaits = false;
    for (auto& event : events) {
        // Connections and controller use apply at once and do not wait, even while the pointer or
        // a channel does.
        if (event.target == InputEvent::Target::Controller) {
            ApplyController(event);
            continue;
        }
        if (event.target == InputEvent::Target::Key && MouseButtonOfKey(event.key) >= 0)
            event = InputEvent::MouseButton(event.time, MouseButtonOfKey(event.key), event.value != 0.0f);
        if (event.isPointer()) {
            bool edge = false;
            // pointerWaits is tested first so that ApplyPointer is not run for an event that must
            // wait; it would already move the pointer. With move A, down, move B, up in one poll,
            // A and down apply now, and B and up are held over.
            if (pointerWaits || !ApplyPointer(event, edge)) {
                pointerWaits = true;
                heldOver_.push_back(std::move(event));
            } else if (edge) {
                pointerWaits = true;
            }
            continue;
        }
        InputChannel* channel = Channel(event);
        if (!channel) continue;
        if (waiting.count(channel) || !channel->TrySet(event.value)) {
            waiting.insert(channel);
            heldOver_.push_back(std::move(event));
            continue;
        }
        // Input that names no device of its own comes from the keyboard.
        if (event.target == InputEvent::Target::Action) {
            // Channel gave null for a player out of range, so this index is valid here. An action
            // only fills an empty lastActive_; it does not take the place of a joystick already in
            // use.
            InputPlayer& p = players_[event.player];
            if (!p.lastActive_) p.lastActive_ = keyboard_;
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
    // True counts the event as handled; false would hold it over and block the pointer behind it.
    if (event.mouseButton < 0 || event.mouseButton >= kMouseButtonCount) return true;  // no such button
    InputChannel& channel = mouseButtons_[event.mouseButton];
    // Read before TrySet, because only a real change makes an edge: a second down on a held button
    // adds no PointerEvent and does not stop the events after it.
    const bool was = channel.held();
    if (!channel.TrySet(event.value)) return false;
    if (channel.held() != was) {
        edge = true;
        pointerEvents_.push_back({channel.held() ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                                  event.mouseButton, mousePosition_});
    }
    return true;
}

// A value other than 0 means the controller is in use, which also connects a joystick not yet in
// connected_; 0 disconnects it. Joysticks are matched by name and type, so two players who use the
// same name share one controller. One that comes back after a disconnect is stored anew with the
// next id: first 2, then 3.
void InputState::ApplyController(const InputEvent& event) {
    InputPlayer* p = player(event.player);
    bool inUse = event.value != 0.0f;
    if (event.controllerType == ControllerType::Keyboard ||
        event.controllerType == ControllerType::Mouse) {
        const Controller* always =
            event.controllerType == ControllerType::Keyboard ? keyboard_ : mouse_;
        if (inUse && p) p->lastActive_ = always;
        return;
    }

    auto it = std::find_if(connected_.begin(), connected_.end(), [&](const Controller* c) {
        return c->name == event.name && c->type == event.controllerType;
    });
    if (inUse) {
        const Controller* controller = it == connected_.end() ? nullptr : *it;
        if (!controller) {
            controllers_.push_back({nextJoystickId_++, event.name, event.controllerType});
            controller = &controllers_.back();
            // Listed before Notify, so listeners already find it among the connected controllers.
            // The player's lastActive_ changes only after they have run.
            connected_.push_back(controller);
            Notify(true, *controller);
        }
        if (p) p->lastActive_ = controller;
        return;
    }
    if (it == connected_.end()) return;  // not connected: nothing to end
    // Taken before the erase, which invalidates the iterator; the controller itself stays in
    // controllers_, so listeners can still read it.
    const Controller* gone = *it;
    connected_.erase(it);
    for (auto& each : players_)
        if (each.lastActive_ == gone) each.lastActive_ = nullptr;
    Notify(false, *gone);
}

int InputState::AddConnectedListener(ControllerListener listener) {
    // Both kinds of listener draw from one counter, so RemoveListener needs only the id.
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
        // The live list is checked again, so a listener removed by an earlier one in this round is
        // not called. One added during the round is not in the copy and first hears the next
        // change.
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
