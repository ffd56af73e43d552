#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/input/controller.h"
#include "engine/input/input_channel.h"
#include "engine/input/input_event.h"
#include "engine/input/input_player.h"
#include "engine/input/key_code.h"
#include "engine/math/vector2.h"

namespace engine {

// Everything the input reads: the two input-kit players, the engine's own buttons, axes and keys,
// the controllers and who listens for them. One frame of it is one Step.
class InputState {
public:
    static constexpr int kPlayerCount = 2;
    using ControllerListener = std::function<void(const Controller&)>;

    InputState();
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    // One frame: last frame's down/up edges end, then the events due now apply in time order
    // (a stable sort, so equal times keep their order). A channel presses or releases at most once
    // a frame; an event that would change it a second time waits for the next Step, and so does
    // every later event of that channel. So a press and release between two polls read as down
    // (and held) on this frame and up on the next: a quick tap is never lost.
    // Connection listeners are called from here.
    // The pointer is one device: once one of its buttons has gone down or up in a frame, its
    // later events (moves included) wait for the next Step, so every press and release happens
    // at the position the script had reached when it was made. A key event for Mouse0..Mouse2 is
    // the mouse button itself.
    void Step(InputEvents due);

    // Fresh state: nothing held, maps on, no joysticks, no last active controllers, no listeners.
    void Reset();

    InputPlayer* player(int id);
    const InputChannel* button(std::string_view name) const;
    const InputChannel* axis(std::string_view name) const;
    // Mouse0..Mouse2 read the mouse buttons.
    const InputChannel* key(KeyCode key) const;

    // The pointer: screen pixels from the bottom-left corner; buttons 0 left, 1 right, 2 middle.
    static constexpr int kMouseButtonCount = 3;
    Vector2 mousePosition() const { return mousePosition_; }
    // Null outside 0..2.
    const InputChannel* mouseButton(int button) const;
    // Whether any pointer event has arrived since the start: until then there is no pointer
    // to hover or press anything.
    bool pointerPresent() const { return pointerPresent_; }
    // This frame's pointer changes in the order they happened (for the GUI's events).
    struct PointerEvent {
        enum class Kind { Move, Down, Up };
        Kind kind = Kind::Move;
        int button = 0;     // Down and Up
        Vector2 position;   // where the pointer was
    };
    const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }

    // The keyboard and the mouse are always there: they never connect or disconnect.
    const Controller& keyboard() const { return *keyboard_; }
    const Controller& mouse() const { return *mouse_; }
    // Joysticks (and custom controllers) connected now, in connection order.
    const std::vector<const Controller*>& connectedControllers() const { return connected_; }

    int AddConnectedListener(ControllerListener listener);
    int AddDisconnectedListener(ControllerListener listener);
    void RemoveListener(int id);

private:
    using Channels = std::map<std::string, InputChannel, std::less<>>;
    struct Listener {
        int id;
        bool connected;
        ControllerListener call;
    };

    // An event that has come in and not yet been applied; `order` is its place in time order
    // among all events, which is the order they apply in.
    struct Pending {
        std::uint64_t order = 0;
        InputChannel* channel = nullptr;  // null for the pointer and for controllers
        InputEvent event;
    };
    // The events of one channel (or of the pointer) that wait, oldest first, from `head` on.
    struct Queue {
        std::vector<Pending> items;
        std::size_t head = 0;
        bool empty() const { return head == items.size(); }
        void Push(Pending p) { items.push_back(std::move(p)); }
        // Moves the first n waiting events to `out`.
        void TakeFront(std::size_t n, std::vector<Pending>& out);
    };

    InputChannel* Channel(const InputEvent& event);
    // How many of the channel's waiting events apply this frame: all up to the one that would
    // press or release it a second time.
    static std::size_t DueOf(const InputChannel& channel, const Queue& queue);
    // The same for the pointer: its events up to and including the first that presses or
    // releases one of its buttons.
    std::size_t PointerDue() const;
    void ApplyController(const InputEvent& event);
    // False when the event must wait for the next frame; sets `edge` when a button changed.
    bool ApplyPointer(const InputEvent& event, bool& edge);
    void Notify(bool connected, const Controller& controller);

    std::array<InputPlayer, kPlayerCount> players_{InputPlayer(0), InputPlayer(1)};
    Channels buttons_;
    Channels axes_;
    std::map<KeyCode, InputChannel> keys_;
    // Waiting events by channel, so that a frame looks only at what it may apply, however many
    // events an input keeps back.
    std::unordered_map<InputChannel*, Queue> waiting_;
    Queue pointerWaiting_;
    std::uint64_t nextOrder_ = 0;
    std::array<InputChannel, kMouseButtonCount> mouseButtons_{};
    Vector2 mousePosition_;
    bool pointerPresent_ = false;
    std::vector<PointerEvent> pointerEvents_;

    // Every controller ever seen; never shrinks, so remembered pointers stay valid.
    std::deque<Controller> controllers_;
    const Controller* keyboard_ = nullptr;
    const Controller* mouse_ = nullptr;
    std::vector<const Controller*> connected_;
    // After the keyboard (0) and the mouse (1).
    static constexpr int kFirstJoystickId = 2;
    int nextJoystickId_ = kFirstJoystickId;
    std::vector<Listener> listeners_;
    int nextListenerId_ = 1;
};

}  // namespace engine
