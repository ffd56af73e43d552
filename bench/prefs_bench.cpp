/*
 * Times saving a preference store of 200 keys, filled once in a fresh temporary directory and
 * saved again by each timed round.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/storage/player_prefs.h"

namespace {

// A store the size of a well-used install: progress, settings and a few texts and floats.
void BM_PlayerPrefsSave200Keys(benchmark::State& state) {
    std::string dir = "/tmp/prefs_bench_XXXXXX";
    // mkdtemp replaces the six X characters in place, so dir holds the real path afterwards.
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("cannot make a temporary directory");
        return;
    }
    engine::PlayerPrefs::ResetForTests();
    engine::PlayerPrefs::Open(dir + "/prefs.json");
    for (int i = 0; i < 200; ++i) {
        const std::string key = "key_" + std::to_string(i);
        // Of every four keys one is a float, one a text and two are integers: 50, 50 and 100 in
        // all.
        switch (i % 4) {
            case 0: engine::PlayerPrefs::SetFloat(key, i * 0.1f); break;
            case 1: engine::PlayerPrefs::SetString(key, "value number " + std::to_string(i)); break;
            default: engine::PlayerPrefs::SetInt(key, i * 1000); break;
        }
    }
    for (auto _ : state) {
        if (!engine::PlayerPrefs::Save()) {
            state.SkipWithError("save failed");
            break;
        }
    }
    engine::PlayerPrefs::ResetForTests();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_PlayerPrefsSave200Keys)->Unit(benchmark::kMicrosecond);

}  // namespace
