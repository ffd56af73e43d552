#include <benchmark/benchmark.h>

#include "common/languages.h"
#include "frontend/localization_table.h"

namespace {

// Each scene that shows text builds its table: 1,008 cells copied from the embedded texts.
void BM_LocalizationTableConstruct(benchmark::State& state) {
    for (auto _ : state) {
        game::LocalizationTable table;
        benchmark::DoNotOptimize(table.table4.rows.data());
    }
}
BENCHMARK(BM_LocalizationTableConstruct);

// The title menu asks for its start label every frame: a plain cell, and an Arabic one,
// which is reversed on every lookup.
void BM_LocalizationLookup(benchmark::State& state) {
    const game::LocalizationTable table;
    const int language = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(table.Lookup(0, 22, language));
}
BENCHMARK(BM_LocalizationLookup)->Arg(game::LanguageEnglish)->Arg(game::LanguageArabic);

}  // namespace
