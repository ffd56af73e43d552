/*
 * Turns SDL events into timestamped input events. Handle routes an SDL event to the key, mouse or
 * pad code, which queues results in pending_; Poll stamps, records and hands them over in order.
 * Keys and pad controls go through Feed, which merges what several devices say about one channel
 * and queues an event when the merged value changes, while mouse and controller-use events are
 * queued directly. pendingAxis_ runs parallel to pending_, so whatever pushes to one must push to
 * the other. Open comes first, since it loads the bindings and starts SDL's controller subsystem.
 */
#include "engine/platform/desktop_input.h"

#include <SDL.h>

#include <cmath>
#include <filesystem>

#include "engine/core/screen.h"

namespace engine {
namespace {

// Pad keys use instance + 1 as their device, which leaves 0 to the keyboard.
constexpr int kKeyboard = 0;
// Each control of a pad feeds its channel as a device of its own, so two held directions
// of one axis (or a stick and the pad's cross) do not cancel each other out.
constexpr int kControlsPerPad = 64;
// Instance 0 with control 3 gives 67, instance 1 with control 0 gives 128. A layout of more than
// 64 entries would run into the next pad's numbers.
int PadDevice(int instance, size_t control) { return (instance + 1) * kControlsPerPad + static_cast<int>(control); }

// Readings beyond the dead zone are not rescaled, so a stick's value jumps from 0 to 0.25.
constexpr float kStickDeadZone = 0.25f;

// The pad layout's actions that take a value rather than a press.
bool AxisAction(std::string_view action) {
    // The answer travels with the queued event to the recorder. The names must match those in
    // PadLayout.
    return action == "MoveHorizontal" || action == "MoveVertical" || action == "CameraZoom";
}

// Stick readings in hundredths: small wobbles do not flood the input or the recording.
float StickValue(Sint16 raw) {
    float v = static_cast<float>(raw) / 32767.0f;
    // The lowest raw value, -32768, divides to slightly below -1.
    v = std::fmax(-1.0f, std::fmin(1.0f, v));
    if (std::fabs(v) < kStickDeadZone) return 0.0f;
    // Rounding also lets Feed drop repeats: a raw 16384 and 16400 both become 0.5, so the second
    // queues nothing.
    return std::round(v * 100.0f) / 100.0f;
}

}  // namespace

// Pads hold raw SDL handles that nothing else closes, so this must run before SDL shuts down.
DesktopInput::~DesktopInput() {
    for (Pad& p : pads_)
        if (p.controller) SDL_GameControllerClose(static_cast<SDL_GameController*>(p.controller));
}

// An entry's index doubles as its control number in PadDevice, so press, release and removal must
// all walk this same list. A control may appear more than once, as A does for Jump and Confirm.
const std::vector<DesktopInput::PadBinding>& DesktopInput::PadLayout() {
    static const std::vector<PadBinding> layout = {
        {true, SDL_CONTROLLER_AXIS_LEFTX, "MoveHorizontal", 1.0f},
        {true, SDL_CONTROLLER_AXIS_LEFTY, "MoveVertical", -1.0f},  // SDL's sticks point down
        {false, SDL_CONTROLLER_BUTTON_DPAD_LEFT, "MoveHorizontal", -1.0f},
        {false, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "MoveHorizontal", 1.0f},
        {false, SDL_CONTROLLER_BUTTON_DPAD_DOWN, "MoveVertical", -1.0f},
        {false, SDL_CONTROLLER_BUTTON_DPAD_UP, "MoveVertical", 1.0f},
        {false, SDL_CONTROLLER_BUTTON_A, "Jump", 1.0f},
        {false, SDL_CONTROLLER_BUTTON_A, "Confirm", 1.0f},
        {false, SDL_CONTROLLER_BUTTON_X, "Run", 1.0f},
        {false, SDL_CONTROLLER_BUTTON_Y, "Throw", 1.0f},
        {false, SDL_CONTROLLER_BUTTON_B, "UICancel", 1.0f},
        {false, SDL_CONTROLLER_BUTTON_START, "Pause", 1.0f},
        {false, SDL_CONTROLLER_BUTTON_RIGHTSTICK, "CameraSnap", 1.0f},
        {false, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "CameraZoom", -1.0f},
        {false, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "CameraZoom", 1.0f},
    };
    return layout;
}

// Scancodes name physical positions, not the letters printed on the keys, so bindings keep their
// place on other keyboard layouts. Keys without an engine counterpart give nullopt and are ignored
// by Handle.
std::optional<KeyCode> DesktopInput::KeyFor(int scancode) {
    auto offset = [](KeyCode first, int n) { return static_cast<KeyCode>(static_cast<int>(first) + n); };
    // The range tests need both enums to run consecutively: SDL_SCANCODE_C is A + 2, which becomes
    // KeyCode::C.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return offset(KeyCode::A, scancode - SDL_SCANCODE_A);
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return offset(KeyCode::Alpha1, scancode - SDL_SCANCODE_1);
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
        return offset(KeyCode::Keypad1, scancode - SDL_SCANCODE_KP_1);
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) return offset(KeyCode::F1, scancode - SDL_SCANCODE_F1);
    switch (scancode) {
        // SDL puts 0 after 9, on the main row and the keypad alike, so the zeros cannot join the
        // ranges above.
        case SDL_SCANCODE_0: return KeyCode::Alpha0;
        case SDL_SCANCODE_KP_0: return KeyCode::Keypad0;
        case SDL_SCANCODE_KP_ENTER: return KeyCode::KeypadEnter;
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_RETURN: return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
        case SDL_SCANCODE_TAB: return KeyCode::Tab;
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        case SDL_SCANCODE_DELETE: return KeyCode::Delete;
        case SDL_SCANCODE_INSERT: return KeyCode::Insert;
        case SDL_SCANCODE_HOME: return KeyCode::Home;
        case SDL_SCANCODE_END: return KeyCode::End;
        case SDL_SCANCODE_PAGEUP: return KeyCode::PageUp;
        case SDL_SCANCODE_PAGEDOWN: return KeyCode::PageDown;
        case SDL_SCANCODE_UP: return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
        case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
        case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
        case SDL_SCANCODE_COMMA: return KeyCode::Comma;
        case SDL_SCANCODE_PERIOD: return KeyCode::Period;
        case SDL_SCANCODE_SLASH: return KeyCode::Slash;
        case SDL_SCANCODE_BACKSLASH: return KeyCode::Backslash;
        case SDL_SCANCODE_SEMICOLON: return KeyCode::Semicolon;
        case SDL_SCANCODE_APOSTROPHE: return KeyCode::Quote;
        case SDL_SCANCODE_GRAVE: return KeyCode::BackQuote;
        case SDL_SCANCODE_MINUS: return KeyCode::Minus;
        case SDL_SCANCODE_EQUALS: return KeyCode::Equals;
        case SDL_SCANCODE_LEFTBRACKET: return KeyCode::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET: return KeyCode::RightBracket;
        default: return std::nullopt;
    }
}

bool DesktopInput::Open(const std::string& bindingsPath, const std::string& recordPath, std::string& error) {
    std::error_code ec;
    // A missing file leaves bindings_ empty and is no error, but a file that exists and fails to
    // load stops the start-up. The error code overload keeps a failed lookup from throwing.
    if (!bindingsPath.empty() && std::filesystem::exists(bindingsPath, ec)) {
        bindings_ = InputBindings::Load(bindingsPath, error);
        if (!bindings_) return false;
    }
    if (!recordPath.empty() && !recorder_.Open(recordPath, error)) return false;
    // Controllers are optional, so a failure here still counts as a successful open.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return true;  // keyboard and mouse only
    // Pads already plugged in arrive as added events on the first pump.
    return true;
}

// Looks at the held keys of one device, so held_ must be up to date before the call. Several keys
// for one direction still give 1, and letting go of one of them changes nothing while another is
// down.
float DesktopInput::BindingValue(const InputBindings::Binding& b, int device) const {
    auto any = [&](const std::vector<KeyCode>& keys) {
        for (KeyCode k : keys)
            if (held_.count({device, k})) return true;
        return false;
    };
    if (b.kind == InputBindings::Binding::Kind::Button) return any(b.keys) ? 1.0f : 0.0f;
    // Opposite keys on the same device cancel: left and right together give 1 - 1 = 0.
    return (any(b.keys) ? 1.0f : 0.0f) - (any(b.negativeKeys) ? 1.0f : 0.0f);
}

void DesktopInput::Feed(const Channel& channel, bool axis, int device, float value) {
    ChannelState& s = channels_[channel];
    s.axis = axis;
    s.byDevice[device] = value;
    float combined = 0.0f;
    for (const auto& [d, v] : s.byDevice)
        if (std::fabs(v) > std::fabs(combined)) combined = v;
    // Repeats and changes hidden by a stronger device queue no event.
    if (combined == s.reported) return;
    s.reported = combined;
    InputEvent e;
    switch (channel.target) {
        case InputEvent::Target::Action: e = InputEvent::Action(0, channel.player, channel.name, combined); break;
        case InputEvent::Target::Button: e = InputEvent::Button(0, channel.name, combined); break;
        case InputEvent::Target::Axis: e = InputEvent::Axis(0, channel.name, combined); break;
        // The dereference relies on the name having come from KeyCodeName, as it does in
        // KeyChanged, and on that name converting back.
        case InputEvent::Target::Key: e = InputEvent::Key(0, *KeyCodeFromName(channel.name), combined); break;
        default: return;
    }
    pending_.push_back(std::move(e));
    pendingAxis_.push_back(axis);
}

// Queues a note only when the player's active controller changes, so steady typing on the keyboard
// reports it once.
void DesktopInput::UsedBy(int player, const std::string& name, ControllerType type) {
    if (player < 0 || player > 1 || lastActive_[static_cast<size_t>(player)] == name) return;
    lastActive_[static_cast<size_t>(player)] = name;
    pending_.push_back(InputEvent::ControllerUse(0, player, name, type, true));
    pendingAxis_.push_back(false);
}

// Serves keyboard keys and pad buttons alike. It reports the raw key first, then recomputes the
// bindings that mention it; for the keyboard padPlayer is -1 and unused.
void DesktopInput::KeyChanged(KeyCode key, bool pressed, int device, int padPlayer) {
    // This comes before any feeding because BindingValue reads held_: with left down, pressing
    // right yields 0, and releasing left then yields 1.
    if (pressed) held_.insert({device, key});
    else held_.erase({device, key});
    Feed({InputEvent::Target::Key, 0, std::string(KeyCodeName(key))}, false, device, pressed ? 1.0f : 0.0f);
    if (!bindings_) return;
    auto feedAll = [&](const InputBindings::Bindings& list, InputEvent::Target target, int player) {
        for (const auto& [name, b] : list) {
            bool uses = false;
            for (KeyCode k : b.keys) uses |= k == key;
            for (KeyCode k : b.negativeKeys) uses |= k == key;
            // Bindings that do not mention the key cannot have changed.
            if (!uses) continue;
            bool axis = b.kind == InputBindings::Binding::Kind::Axis;
            Feed({target, player, name}, axis, device, BindingValue(b, device));
            // A release does not make the keyboard the active controller, only a press of a key
            // bound to one of the player's actions.
            if (pressed && device == kKeyboard && target == InputEvent::Target::Action)
                UsedBy(player, "Keyboard", ControllerType::Keyboard);
        }
    };
    // The keyboard can serve both players' actions, while a pad reaches only those of its own
    // player.
    for (int p = 0; p < 2; ++p)
        if (device == kKeyboard || p == padPlayer) feedAll(bindings_->actions(p), InputEvent::Target::Action, p);
    // Buttons and axes have no player, so all devices share channels under player 0.
    feedAll(bindings_->buttons(), InputEvent::Target::Button, 0);
    feedAll(bindings_->axes(), InputEvent::Target::Axis, 0);
}

// The pointer goes into pads_ and is invalid once a pad is added or erased.
DesktopInput::Pad* DesktopInput::FindPad(int instance) {
    for (Pad& p : pads_)
        if (p.instance == instance) return &p;
    return nullptr;
}

// Takes SDL's device index, which is what the added event carries; button, axis and removal events
// carry the instance id instead.
void DesktopInput::PadAdded(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    // SDL counts how often a controller is opened, so closing here gives back just the extra open
    // and the existing pad keeps working.
    if (FindPad(instance)) {
        SDL_GameControllerClose(c);
        return;
    }
    // The first free player: pads beyond the second play player two as well.
    int player = 0;
    // If player one's pad was unplugged and player two's remains, the new pad becomes player one
    // again.
    for (const Pad& p : pads_)
        if (p.player == player) player = 1;
    const char* name = SDL_GameControllerName(c);
    pads_.push_back({c, instance, player, InputRecorder::ScriptName(name ? name : "Gamepad")});
    // Setting this directly keeps UsedBy from announcing the pad a second time on its first press.
    lastActive_[static_cast<size_t>(player)] = pads_.back().name;
    pending_.push_back(InputEvent::ControllerUse(0, player, pads_.back().name, ControllerType::Joystick, true));
    pendingAxis_.push_back(false);
}

void DesktopInput::PadRemoved(int instance) {
    Pad* pad = FindPad(instance);
    if (!pad) return;
    // Whatever it held lets go.
    const auto& layout = PadLayout();
    // Controls that were not held feed a zero that changes nothing, so just the held ones queue a
    // release.
    for (size_t i = 0; i < layout.size(); ++i)
        Feed({InputEvent::Target::Action, pad->player, layout[i].action}, AxisAction(layout[i].action),
             PadDevice(instance, i), 0.0f);
    // Covers the same 20 buttons that Handle passes to KeyChanged. Without it, bindings driven by
    // a held button would stay on after the pad is gone.
    for (int b = 0; b < 20; ++b)
        if (held_.count({instance + 1, static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + b)}))
            KeyChanged(static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + b), false, instance + 1,
                       pad->player);
    // Queued after the releases, so the game sees the controls let go before the pad is reported
    // as gone.
    pending_.push_back(InputEvent::ControllerUse(0, pad->player, pad->name, ControllerType::Joystick, false));
    pendingAxis_.push_back(false);
    // Once cleared, the next device the player uses is announced, even a pad of the same name.
    if (lastActive_[static_cast<size_t>(pad->player)] == pad->name) lastActive_[static_cast<size_t>(pad->player)].clear();
    SDL_GameControllerClose(static_cast<SDL_GameController*>(pad->controller));
    // Erased last, since pad points into this vector and is read up to here.
    std::erase_if(pads_, [instance](const Pad& p) { return p.instance == instance; });
}

void DesktopInput::Handle(const SDL_Event& e, int width, int height) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is not a new press.
            if (e.key.repeat) return;
            if (auto key = KeyFor(e.key.keysym.scancode)) KeyChanged(*key, e.type == SDL_KEYDOWN, kKeyboard, -1);
            return;
        }
        case SDL_MOUSEMOTION: {
            // Scales window coordinates to the engine's screen and flips y, which SDL counts
            // downward: with a window 600 high and a screen 1200 high, y = 150 becomes (600 - 150)
            // * 1200 / 600 = 900. A move is merged only into a move that is last in the queue, so
            // a click between two moves keeps its place. The max guards against dividing by zero
            // for an empty window.
            Vector2 p(static_cast<float>(e.motion.x) * static_cast<float>(Screen::width()) / static_cast<float>(std::max(1, width)),
                      static_cast<float>(height - e.motion.y) * static_cast<float>(Screen::height()) /
                          static_cast<float>(std::max(1, height)));
            // Only where the pointer ended up counts within a frame.
            if (!pending_.empty() && pending_.back().target == InputEvent::Target::MouseMove) pending_.back().position = p;
            else {
                pending_.push_back(InputEvent::MouseMove(0, p));
                pendingAxis_.push_back(false);
            }
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                         : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
            // Buttons other than left, right and middle are dropped.
            if (button < 0) return;
            pending_.push_back(InputEvent::MouseButton(0, button, e.type == SDL_MOUSEBUTTONDOWN));
            pendingAxis_.push_back(false);
            return;
        }
        case SDL_CONTROLLERDEVICEADDED: PadAdded(e.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED: PadRemoved(e.cdevice.which); return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            Pad* pad = FindPad(e.cbutton.which);
            if (!pad) return;
            bool pressed = e.type == SDL_CONTROLLERBUTTONDOWN;
            if (pressed) UsedBy(pad->player, pad->name, ControllerType::Joystick);
            // The raw button goes out as a joystick key, which the bindings file may use too; the
            // pad layout below is applied in addition.
            if (e.cbutton.button < 20)
                KeyChanged(static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + e.cbutton.button), pressed,
                           pad->instance + 1, pad->player);
            const auto& layout = PadLayout();
            for (size_t i = 0; i < layout.size(); ++i) {
                const PadBinding& b = layout[i];
                // The loop runs on after a match because one button can drive several actions.
                if (b.axis || b.control != e.cbutton.button) continue;
                Feed({InputEvent::Target::Action, pad->player, b.action}, AxisAction(b.action), PadDevice(pad->instance, i),
                     pressed ? b.sign : 0.0f);
            }
            return;
        }
        case SDL_CONTROLLERAXISMOTION: {
            Pad* pad = FindPad(e.caxis.which);
            if (!pad) return;
            float v = StickValue(e.caxis.value);
            // A drifting stick or a light touch still moves, but does not take over as the
            // player's active controller: 0.3 feeds the action and no more.
            if (std::fabs(v) > 0.5f) UsedBy(pad->player, pad->name, ControllerType::Joystick);
            const auto& layout = PadLayout();
            // The sign turns SDL's direction into the action's: a stick pushed up reads about -0.8
            // and gives MoveVertical 0.8.
            for (size_t i = 0; i < layout.size(); ++i)
                if (layout[i].axis && layout[i].control == e.caxis.axis)
                    Feed({InputEvent::Target::Action, pad->player, layout[i].action}, true, PadDevice(pad->instance, i),
                         v * layout[i].sign);
            return;
        }
        default: return;
    }
}

// Passes the frame's start and length to the recorder; the events themselves are written in Poll.
void DesktopInput::BeginFrame(double realtime, double step) {
    frameTime_ = realtime;
    recorder_.Step(realtime, step);
}

void DesktopInput::Poll(double realTime, InputEvents& out) {
    for (size_t i = 0; i < pending_.size(); ++i) {
        InputEvent& e = pending_[i];
        // Events are queued with time 0, so all those in one batch get the time of this poll, not
        // of the moment they happened.
        e.time = realTime;
        // Written before the move below, which may leave the event's strings empty.
        recorder_.Write(realTime, e, pendingAxis_[i]);
        out.push_back(std::move(e));
    }
    // Both lists are cleared together, or the axis flags would pair with the wrong events at the
    // next poll.
    pending_.clear();
    pendingAxis_.clear();
}

}  // namespace engine
