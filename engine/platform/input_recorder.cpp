/*
 * Turns input events and frame steps into lines of text and appends them to one output file. Open
 * has to succeed first, since Write and Step do nothing while the file is closed; Finish then adds
 * the frame count and closes it. The static functions build their text without touching the file,
 * so a line can be had without a recording.
 */
#include "engine/platform/input_recorder.h"

#include <cstdio>

namespace engine {
namespace {

std::string Number(double v, int digits) {
    char buf[64];
    // Adding 0.0 turns negative zero into plain zero, so "-0" never reaches the script.
    std::snprintf(buf, sizeof buf, "%.*g", digits, v + 0.0);
    return buf;
}
// Times and steps are doubles, values floats: enough digits for each to read back exactly.
std::string Time(double t) { return Number(t, 17); }
std::string Value(float v) { return Number(static_cast<double>(v), 9); }
const char* DownUp(float v) { return v != 0.0f ? "down" : "up"; }

}  // namespace

std::string InputRecorder::ScriptName(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        if (c == ' ' || c == '\t' || c == '#' || c == '\r' || c == '\n') c = '_';
    // An empty name would leave a gap and shift the words after it, so it becomes "_".
    return out.empty() ? "_" : out;
}

std::string InputRecorder::Line(double time, const InputEvent& e, bool axis) {
    std::string t = Time(time) + " ";
    // At time 0.5 with value 0.25, an action of player 1 named Fire gives "0.5 player1 Fire 0.25"
    // when `axis` is true and "0.5 player1 Fire down" when it is not.
    auto value = [&](float v) { return axis ? Value(v) : std::string(DownUp(v)); };
    switch (e.target) {
        case InputEvent::Target::Action: return t + "player" + std::to_string(e.player) + " " + e.name + " " + value(e.value);
        case InputEvent::Target::Button: return t + "button " + e.name + " " + DownUp(e.value);
        case InputEvent::Target::Axis: return t + "axis " + e.name + " " + Value(e.value);
        case InputEvent::Target::Key: return t + "key " + std::string(KeyCodeName(e.key)) + " " + DownUp(e.value);
        case InputEvent::Target::Controller:
            return t + "controller" + std::to_string(e.player) + " " + ScriptName(e.name) + " " + DownUp(e.value);
        case InputEvent::Target::MouseMove: return t + "mouse move " + Value(e.position.x) + " " + Value(e.position.y);
        case InputEvent::Target::MouseButton: {
            const char* names[] = {"left", "right", "middle"};
            return t + "mouse " + names[e.mouseButton >= 0 && e.mouseButton < 3 ? e.mouseButton : 0] + " " + DownUp(e.value);
        }
    }
    return "";
}

std::string InputRecorder::StepLine(double time, double step) { return Time(time) + " clock step " + Time(step); }

bool InputRecorder::Open(const std::string& path, std::string& error) {
    // Kept because Finish names the file in its own error message.
    path_ = path;
    std::string why;
    if (!out_.Open(path, why)) {
        error = path + ": cannot write the input recording (" + why + ")";
        return false;
    }
    out_.Write("# Recorded from the desktop window; replay with: game --headless --input " + path + " --frames N (N below)\n");
    return true;
}

void InputRecorder::Write(double time, const InputEvent& event, bool axis) {
    if (out_.isOpen()) out_.Write(Line(time, event, axis) + "\n");
}

void InputRecorder::Step(double time, double step) {
    if (!out_.isOpen()) return;
    out_.Write(StepLine(time, step) + "\n");
    ++frames_;
}

bool InputRecorder::Finish(std::string& error) {
    if (!out_.isOpen()) return true;
    // Has to be written before Close. Only steps that went to the file are counted, so three of
    // them give "# frames 3".
    out_.Write("# frames " + std::to_string(frames_) + "\n");
    std::string why;
    if (!out_.Close(why)) {
        error = path_ + ": cannot write the input recording (" + why + ")";
        return false;
    }
    return true;
}

}  // namespace engine
