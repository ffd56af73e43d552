/*
 * Reads an input script into two time-sorted lists, input events and clock steps, and plays them
 * back by real time. Parse cuts the text into lines and fields; clock lines go to ParseClockLine
 * and the others to ParseLine, which passes mouse lines on to ParseMouseLine. The line parsers
 * return nothing and set a reason when they refuse a line, and Parse then gives up on the whole
 * script, adding the script's name and the line number. Poll and StepAt each move their own cursor
 * forward only, so the times given to them should not go back.
 */
#include "engine/input/scripted_input.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

#include "engine/core/quoted_value.h"
#include "engine/core/text_file.h"

namespace engine {
namespace {

// Polls land on sums of 1/60 steps, which fall a hair short of the script's round times.
constexpr double kTimeEpsilon = 1e-9;

// The whole field must be the number: "1.5s" is refused because reading stops at the s, and "+1"
// because from_chars takes no plus sign. It does read "inf" and "nan", hence the isfinite test.
std::optional<double> ParseNumber(std::string_view text) {
    double value = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The fields are views into the line, so they last only as long as its text. A carriage return
// counts as blank, so lines ending in CR LF read the same. The unsigned char casts matter because
// isspace is undefined for negative values.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        std::size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        // Blanks at the end of a line leave an empty field here, which is not kept.
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

// The words mouse and clock are not among the sources: their lines are recognised by the second
// field before ParseSource is reached.
enum class Source { Player0, Player1, Button, Axis, Key, Controller0, Controller1 };

std::optional<Source> ParseSource(std::string_view text) {
    if (text == "player0") return Source::Player0;
    if (text == "player1") return Source::Player1;
    if (text == "button") return Source::Button;
    if (text == "axis") return Source::Axis;
    if (text == "key") return Source::Key;
    if (text == "controller0") return Source::Controller0;
    if (text == "controller1") return Source::Controller1;
    return std::nullopt;
}

// A pointer farther out than this is a typo, not a screen.
constexpr double kMaxPointerCoordinate = 1e6;

// TIME mouse move X Y, or TIME mouse left|right|middle down|up.
std::optional<InputEvent> ParseMouseLine(const std::vector<std::string_view>& f, std::string& why) {
    // Reading f[0] needs no size check, as ParseLine comes here only with two fields or more.
    std::optional<double> time = ParseNumber(f[0]);
    if (!time || *time < 0.0) {
        why = "bad time " + QuotedValue(f[0]) + " (seconds, 0 or more)";
        return std::nullopt;
    }
    // Four is the least that either form needs, so f[2] and f[3] can be read below; each form then
    // checks its exact count, 5 for a move and 4 for a button.
    if (f.size() < 4) {
        why = "expected TIME mouse move X Y or TIME mouse left|right|middle down|up, found " +
              std::to_string(f.size()) + " fields";
        return std::nullopt;
    }
    const std::string_view name = f[2];
    if (name == "move") {
        if (f.size() != 5) {
            why = "expected TIME mouse move X Y, found " + std::to_string(f.size()) + " fields";
            return std::nullopt;
        }
        std::optional<double> coords[2] = {ParseNumber(f[3]), ParseNumber(f[4])};
        // The same index picks the number and its field, so the message quotes the coordinate that
        // failed, X first if both did.
        for (int i = 0; i < 2; ++i)
            if (!coords[i] || std::fabs(*coords[i]) > kMaxPointerCoordinate) {
                why = "bad mouse position " + QuotedValue(f[3 + i]) +
                      " (screen pixels from the bottom-left corner, within 1000000)";
                return std::nullopt;
            }
        return InputEvent::MouseMove(*time, Vector2(static_cast<float>(*coords[0]), static_cast<float>(*coords[1])));
    }
    const int button = name == "left" ? 0 : name == "right" ? 1 : name == "middle" ? 2 : -1;
    if (button < 0) {
        why = "unknown mouse input " + QuotedValue(name) + " (move, left, right or middle)";
        return std::nullopt;
    }
    if (f.size() != 4) {
        why = "expected TIME mouse " + std::string(name) + " down|up, found " + std::to_string(f.size()) +
              " fields";
        return std::nullopt;
    }
    if (f[3] != "down" && f[3] != "up") {
        why = "bad value " + QuotedValue(f[3]) + " for a mouse button (down or up)";
        return std::nullopt;
    }
    // Only down and up are left at this point, so anything but down is a release.
    return InputEvent::MouseButton(*time, button, f[3] == "down");
}

// TIME clock step S: a frame's real step, as the window recorded it.
std::optional<std::pair<double, double>> ParseClockLine(const std::vector<std::string_view>& f, std::string& why) {
    if (f.size() != 4 || f[2] != "step") {
        why = "expected TIME clock step S";
        return std::nullopt;
    }
    std::optional<double> time = ParseNumber(f[0]);
    if (!time || *time < 0.0) {
        why = "bad time " + QuotedValue(f[0]) + " (seconds, 0 or more)";
        return std::nullopt;
    }
    std::optional<double> step = ParseNumber(f[3]);
    if (!step || *step <= 0.0 || *step > 1.0) {
        why = "bad step " + QuotedValue(f[3]) + " (seconds, more than 0 and at most 1)";
        return std::nullopt;
    }
    // First the time from which the step holds, then its length; StepAt relies on this order.
    return std::make_pair(*time, *step);
}

// Whether the bindings define this name; if not, the reason, with the names they do define.
bool Known(const InputBindings::Bindings& a, const InputBindings::Bindings* b, std::string_view name,
           const char* kind, std::string& why) {
    if (a.count(name) || (b && b->count(name))) return true;
    // The list names each binding once: first those of a, then those that only b has. With Jump
    // and Move in a, and Fire and Jump in b, it reads "Jump, Move, Fire".
    std::string all;
    for (const auto* set : {&a, b})
        if (set)
            for (const auto& [n, binding] : *set)
                if (set == &a || !a.count(n)) all += (all.empty() ? "" : ", ") + n;
    why = std::string("unknown ") + kind + " " + QuotedValue(name) + " (" + (all.empty() ? "none is bound" : all) + ")";
    return false;
}

// The event of one line, or the reason it is refused.
std::optional<InputEvent> ParseLine(const std::vector<std::string_view>& f, const InputBindings* names,
                                    std::string& why) {
    // Mouse lines must branch off first: a move has five fields and would fail the count below.
    if (f.size() >= 2 && f[1] == "mouse") return ParseMouseLine(f, why);
    if (f.size() != 4) {
        why = "expected 4 fields (TIME SOURCE NAME VALUE), found " + std::to_string(f.size());
        return std::nullopt;
    }
    const std::string_view timeText = f[0], sourceText = f[1], name = f[2], valueText = f[3];

    std::optional<double> time = ParseNumber(timeText);
    if (!time || *time < 0.0) {
        why = "bad time " + QuotedValue(timeText) + " (seconds, 0 or more)";
        return std::nullopt;
    }
    std::optional<Source> source = ParseSource(sourceText);
    if (!source) {
        why = "unknown source " + QuotedValue(sourceText) +
              " (player0, player1, button, axis, key, controller0, controller1, mouse)";
        return std::nullopt;
    }

    // Controllers are settled before values and bindings are looked at: they take no numbers, and
    // their names are free, so a new name is not an error.
    if (*source == Source::Controller0 || *source == Source::Controller1) {
        if (valueText != "down" && valueText != "up") {
            why = "bad value " + QuotedValue(valueText) + " for a controller (down or up)";
            return std::nullopt;
        }
        // Case matters here: "keyboard" in small letters is a joystick of that name.
        ControllerType type = name == "Keyboard" ? ControllerType::Keyboard
                              : name == "Mouse"  ? ControllerType::Mouse
                                                 : ControllerType::Joystick;
        if (type != ControllerType::Joystick && valueText == "up") {
            why = "the " + std::string(name) + " is always connected and cannot go up";
            return std::nullopt;
        }
        int player = *source == Source::Controller0 ? 0 : 1;
        return InputEvent::ControllerUse(*time, player, name, type, valueText == "down");
    }

    std::optional<float> value;
    // Numbers are clamped to -1..1, so 2.5 becomes 1 and -0.25 stays. For a button or key, any
    // number other than 0 is a press, a negative one too.
    if (valueText == "down") value = 1.0f;
    else if (valueText == "up") value = 0.0f;
    else if (auto number = ParseNumber(valueText)) value = static_cast<float>(std::clamp(*number, -1.0, 1.0));
    if (!value) {
        why = "bad value " + QuotedValue(valueText) + " (down, up or a number)";
        return std::nullopt;
    }
    // Without bindings, names of actions, buttons and axes are accepted as written. Key names pass
    // here either way and are checked against the key table below.
    if (names) {
        // The input kit's actions are the same for both players; each player's map binds some.
        const bool known = *source == Source::Player0 || *source == Source::Player1
                               ? Known(names->actions(0), &names->actions(1), name, "action", why)
                           : *source == Source::Button ? Known(names->buttons(), nullptr, name, "button", why)
                           : *source == Source::Axis   ? Known(names->axes(), nullptr, name, "axis", why)
                                                       : true;
        if (!known) return std::nullopt;
    }

    switch (*source) {
        case Source::Player0: return InputEvent::Action(*time, 0, name, *value);
        case Source::Player1: return InputEvent::Action(*time, 1, name, *value);
        case Source::Button: return InputEvent::Button(*time, name, *value);
        case Source::Axis: return InputEvent::Axis(*time, name, *value);
        case Source::Key: {
            std::optional<KeyCode> key = KeyCodeFromName(name);
            if (!key) {
                why = "unknown key name " + QuotedValue(name);
                return std::nullopt;
            }
            return InputEvent::Key(*time, *key, *value);
        }
        // The two controller sources have returned above, so no source gets this far.
        default: break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ScriptedInput> ScriptedInput::Load(const std::string& path, std::string& error,
                                                 const InputBindings* names) {
    std::string why;
    auto text = TextFile::Read(path, why);
    if (!text) {
        error = path + ": cannot open the input script (" + why + ")";
        return std::nullopt;
    }
    // The path doubles as the name in front of the line number in error messages.
    return Parse(*text, path, error, names);
}

std::optional<ScriptedInput> ScriptedInput::Parse(std::string_view text, std::string_view name,
                                                  std::string& error, const InputBindings* names) {
    ScriptedInput script;
    int lineNumber = 0;
    std::size_t pos = 0;
    // The test is <= so that text after the last line break is read as a line too. For "a\nb", of
    // size 3, pos goes 0, 2, 4: the second line ends at 3 and pos 4 ends the loop. An empty text
    // is one empty line, which gives an empty script.
    while (pos <= text.size()) {
        std::size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        // A # starts a comment wherever it stands, even inside a name. The line is still counted,
        // so error messages match the line numbers of the text.
        if (std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        std::vector<std::string_view> fields = Fields(line);
        if (fields.empty()) continue;
        std::string why;
        // Clock lines are taken out before ParseLine, which would refuse clock as an unknown
        // source.
        if (fields.size() >= 2 && fields[1] == "clock") {
            std::optional<std::pair<double, double>> step = ParseClockLine(fields, why);
            if (!step) {
                error = std::string(name) + ":" + std::to_string(lineNumber) + ": " + why;
                return std::nullopt;
            }
            script.steps_.push_back(*step);
            continue;
        }
        std::optional<InputEvent> event = ParseLine(fields, names, why);
        if (!event) {
            error = std::string(name) + ":" + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        }
        script.events_.push_back(std::move(*event));
    }
    // Lines may stand in any time order in the script, but the cursors in Poll and StepAt need
    // sorted lists. The stable sort keeps the script's order at equal times, so a down written
    // before an up at the same time stays before it.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.time < b.time; });
    std::stable_sort(script.steps_.begin(), script.steps_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return script;
}

// Hands out the events from the cursor up to realTime. With events at 0.1, 0.2 and 0.3, Poll(0.2)
// appends the first two, and a second Poll(0.2) appends nothing. A long gap between polls appends
// all the events that fell into it.
void ScriptedInput::Poll(double realTime, InputEvents& out) {
    std::size_t end = next_;
    while (end < events_.size() && events_[end].time <= realTime + kTimeEpsilon) ++end;
    // The events are copied and appended, so what other sources have already put into out stays.
    out.insert(out.end(), events_.begin() + static_cast<std::ptrdiff_t>(next_),
               events_.begin() + static_cast<std::ptrdiff_t>(end));
    next_ = end;
}

// A step holds from its time until the next one starts. With steps of 0.016 from 0 and 0.02 from
// 0.5, a call at 0.3 gives 0.016 and one at 0.6 gives 0.02. If a call passes several, the last of
// them counts.
double ScriptedInput::StepAt(double realTime, double fallback) {
    while (nextStep_ < steps_.size() && steps_[nextStep_].first <= realTime + kTimeEpsilon)
        step_ = steps_[nextStep_++].second;
    // A cursor still at 0 means that no step has started yet, or that the script has none, so the
    // caller's value is used.
    return nextStep_ > 0 ? step_ : fallback;
}

}  // namespace engine
