#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"

namespace {

// A script of a million lines all at one time: taps of Jump and clicks of the mouse, which the
// input takes one change a frame, so nearly all of them wait from frame to frame.
const engine::ScriptedInput& MillionLinesAtOnce() {
    static const engine::ScriptedInput script = [] {
        std::string text;
        for (int i = 0; i < 250000; ++i)
            text += "0 player0 Jump down\n0 player0 Jump up\n0 mouse left down\n0 mouse left up\n";
        std::string error;
        return *engine::ScriptedInput::Parse(text, "bench.txt", error);
    }();
    return script;
}

// 120 frames of that script from its start, the parse aside.
void BM_120FramesOfAMillionLinesAtOnce(benchmark::State& state) {
    const engine::ScriptedInput& script = MillionLinesAtOnce();
    for (auto _ : state) {
        state.PauseTiming();
        engine::InputSystem::Reset();
        engine::InputSystem::AddSource(std::make_unique<engine::ScriptedInput>(script));
        state.ResumeTiming();
        for (int frame = 1; frame <= 120; ++frame) engine::InputSystem::Poll(frame / 60.0);
    }
    engine::InputSystem::Reset();
}
BENCHMARK(BM_120FramesOfAMillionLinesAtOnce)->Unit(benchmark::kMillisecond);

}  // namespace
