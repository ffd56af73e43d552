#pragma once
#include <string>

#include "engine/core/output_file.h"
#include "engine/input/input_event.h"

namespace engine {

// Writes live input as an input script that `--input` replays headless, frame for frame: each
// event at the real time of the poll that delivered it, and each frame's real step as a
// `TIME clock step S` line (numbers printed so that they read back exactly).
class InputRecorder {
public:
    // Controller names travel as one word: spaces and '#' become '_'.
    static std::string ScriptName(std::string_view name);
    // The script line of an event delivered at `time` (no newline); an action or engine
    // input whose binding is a button writes down/up, an axis its value.
    static std::string Line(double time, const InputEvent& event, bool axis);
    static std::string StepLine(double time, double step);

    bool Open(const std::string& path, std::string& error);
    bool isOpen() const { return out_.isOpen(); }
    void Write(double time, const InputEvent& event, bool axis);
    void Step(double time, double step);
    // Flushes and closes; false when any of the file could not be written.
    bool Finish(std::string& error);

private:
    std::string path_;
    OutputFile out_;
    long long frames_ = 0;
};

}  // namespace engine
