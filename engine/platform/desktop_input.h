#pragma once
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/input/input_bindings.h"
#include "engine/input/input_source.h"
#include "engine/platform/input_recorder.h"

union SDL_Event;

namespace engine {

// The window's devices as an input source: keys through the bindings file (player one's keys,
// player two's second key set, the engine's buttons and axes), the mouse, and SDL game
// controllers (the first pad plays player one, the second player two, with the pad layout
// below). Every change is reported at the poll after it happened, and written to the
// recording if one is open.
class DesktopInput : public InputSource {
public:
    DesktopInput() = default;
    ~DesktopInput() override;

    // Loads the bindings (a missing file means keys only drive the engine's keys), opens the
    // recording. False with a message naming the file.
    bool Open(const std::string& bindingsPath, const std::string& recordPath, std::string& error);
    // One SDL event; `width` and `height` are the window's size in its own coordinates.
    void Handle(const SDL_Event& event, int width, int height);
    // The frame about to run starts at `realtime` and lasts `step`.
    void BeginFrame(double realtime, double step);
    void Poll(double realTime, InputEvents& out) override;
    bool FinishRecording(std::string& error) { return recorder_.Finish(error); }

    // The engine's key for an SDL scancode.
    static std::optional<KeyCode> KeyFor(int scancode);

    // A pad's buttons and sticks as input-kit actions: (SDL button or axis, action, sign).
    struct PadBinding {
        bool axis;    // an SDL axis, else an SDL button
        int control;  // SDL_GameControllerButton or SDL_GameControllerAxis
        const char* action;
        float sign;   // a button: the value it gives (axes from buttons); an axis: its direction
    };
    static const std::vector<PadBinding>& PadLayout();

private:
    // One input the game reads, fed by any number of devices.
    struct Channel {
        InputEvent::Target target;
        int player;
        std::string name;
        bool operator<(const Channel& o) const {
            return std::tie(target, player, name) < std::tie(o.target, o.player, o.name);
        }
    };
    struct ChannelState {
        bool axis = false;
        std::map<int, float> byDevice;  // device 0 is the keyboard, pads by instance id + 1
        float reported = 0.0f;
    };
    struct Pad {
        void* controller = nullptr;  // SDL_GameController*
        int instance = -1;
        int player = 0;
        std::string name;
    };

    void Feed(const Channel& channel, bool axis, int device, float value);
    void KeyChanged(KeyCode key, bool pressed, int device, int player);
    void UsedBy(int player, const std::string& name, ControllerType type);
    void PadAdded(int deviceIndex);
    void PadRemoved(int instance);
    Pad* FindPad(int instance);
    float BindingValue(const InputBindings::Binding& binding, int device) const;

    std::optional<InputBindings> bindings_;
    std::set<std::pair<int, KeyCode>> held_;  // (device, key)
    std::map<Channel, ChannelState> channels_;
    std::vector<Pad> pads_;
    std::array<std::string, 2> lastActive_;
    InputEvents pending_;
    std::vector<bool> pendingAxis_;
    InputRecorder recorder_;
    double frameTime_ = 0.0;
};

}  // namespace engine
