// Input scripts, checked against the game's bindings and then played into an input state.
#include <optional>
#include <vector>

#include "engine/input/input_bindings.h"
#include "engine/input/input_state.h"
#include "engine/input/scripted_input.h"
#include "fuzz/fuzz_support.h"

namespace {
std::optional<engine::InputBindings> g_names;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    std::string error;
    g_names = engine::InputBindings::Parse(fuzz::SourceFile("input.json"), "input.json", error);
    if (!g_names) fuzz::Fail(error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto script = engine::ScriptedInput::Parse(fuzz::Text(data, size), "input.txt", error, &*g_names);
    if (!script) {
        if (error.rfind("input.txt:", 0) != 0) fuzz::Fail("a refused script without its line: " + error);
        // A bad value is quoted cut short; only the bound names listed beside it are long.
        if (error.size() > 2048) fuzz::Fail("a message that echoes its line whole: " + error.substr(0, 200));
        return 0;
    }
    // A poll at each event's time, as frames would land on them, and one frame after.
    engine::InputState state;
    std::vector<double> times;
    for (const auto& e : script->events()) times.push_back(e.time);
    for (double t : times) {
        engine::InputEvents due;
        script->Poll(t, due);
        if (!due.empty()) state.Step(std::move(due));
    }
    state.Step({});
    return 0;
}
