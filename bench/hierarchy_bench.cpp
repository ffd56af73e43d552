// Deep hierarchies: loading, adopting and dumping a chain of objects (each the parent of the
// next) should cost linear time in its length.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/runtime.h"
#include "engine/data/scene_loader.h"
#include "engine/platform/engine_setup.h"

namespace {

std::string Chain(int count) {
    std::string out = R"({"objects": [)";
    for (int i = 0; i < count; ++i) {
        if (i) out += ",";
        out += R"({"id": "o)" + std::to_string(i) + "\"";
        if (i) out += R"(, "parent": "o)" + std::to_string(i - 1) + "\"";
        out += R"(, "position": [0, 1, 0]})";
    }
    return out + "]}";
}

void BM_LoadAndDumpChain(benchmark::State& state) {
    engine::testing::FreshRun();
    const std::string text = Chain(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string error;
        if (!engine::SceneLoader::Spawn(text, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(engine::DumpState());
        engine::Runtime::Get().Reset();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadAndDumpChain)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace
