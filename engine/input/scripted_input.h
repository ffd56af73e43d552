#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/input_bindings.h"
#include "engine/input/input_source.h"

namespace engine {

// Input read from a text file (`--input`), so that headless runs are repeatable. One event a line:
//   TIME SOURCE NAME VALUE      # comment
// TIME: seconds of real time, >= 0; lines need not be in time order (equal times keep file order).
// SOURCE: player0/player1 (input-kit actions), button/axis/key (the engine's own input; a key's
// NAME is a KeyCode name), controller0/controller1 (NAME is a controller's name).
// VALUE: down, up or a number. A number sets an axis until the next line for it; for a button
// it means pressed unless 0. For a controller, down connects it (if new) and makes it the
// player's last active controller, up disconnects it; "Keyboard" and "Mouse" are always there.
// The pointer has lines of its own (screen pixels, origin at the bottom-left corner):
//   TIME mouse move X Y
//   TIME mouse left|right|middle down|up
// An event applies at the first poll whose real time has reached it.
// A recording from the window also carries each frame's real step, so that a headless replay
// runs the same frames:
//   TIME clock step S           # the frame that starts at real time TIME lasts S seconds
// Numbers are clamped to [-1, 1], as the input kit clamps its axes. Given bindings, a line
// naming an action, button or axis they do not define is refused.
class ScriptedInput : public InputSource {
public:
    static std::optional<ScriptedInput> Load(const std::string& path, std::string& error,
                                             const InputBindings* names = nullptr);
    // `name` is the file name that error messages carry: "name:LINE: what is wrong".
    static std::optional<ScriptedInput> Parse(std::string_view text, std::string_view name,
                                              std::string& error, const InputBindings* names = nullptr);

    void Poll(double realTime, InputEvents& out) override;

    const InputEvents& events() const { return events_; }

    // The real step of the frame that starts at `realTime`: the last clock step line due by
    // then, or `fallback` when there is none (a script without clock lines changes no step).
    double StepAt(double realTime, double fallback);
    bool hasSteps() const { return !steps_.empty(); }

private:
    InputEvents events_;  // sorted by time
    std::size_t next_ = 0;
    std::vector<std::pair<double, double>> steps_;  // (time, step), sorted by time
    std::size_t nextStep_ = 0;
    double step_ = 0.0;
};

}  // namespace engine
