#!/usr/bin/env bash
# Builds the benchmarks in Release (build-bench/), runs them with repetitions and prints,
# for each goal, the ratio of the fastest repetitions (CPU time) against its goal.
# Exit status 1 if a goal is missed. REPETITIONS (default 5) and JOBS (build jobs, default: all cores)
# may be set;
# further arguments go to engine_bench (e.g. --benchmark_filter=Frame).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_BENCH=ON -DBUILD_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build build-bench -j"${JOBS:-$(nproc)}" --target engine_bench >/dev/null
results=build-bench/bench-results.json
build-bench/bench/engine_bench --benchmark_repetitions="${REPETITIONS:-5}" \
  --benchmark_out="$results" --benchmark_out_format=json "$@"

echo
# The fastest repetition of each benchmark, in nanoseconds, as "name<TAB>ns" lines.
jq -r '.benchmarks[] | select(.run_type == "iteration")
       | [.name, .cpu_time * ({"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[.time_unit])] | @tsv' "$results" |
awk -F'\t' '
  { if (!($1 in best) || $2 + 0 < best[$1]) best[$1] = $2 + 0 }
  function ratio(label, num, den, goal) {
    if (!(num in best) || !(den in best)) return
    r = best[num] / best[den]
    verdict = goal > 0 ? (r <= goal ? "ok" : "MISSED") : ""
    printf "%-62s %6.2fx   goal %s  %s\n", label, r, (goal > 0 ? sprintf("<= %.2fx", goal) : "none   "), verdict
    if (verdict == "MISSED") missed = 1
  }
  function figure(label, name) {
    if (!(name in best)) return
    t = best[name]
    if (t >= 1e6) s = sprintf("%.2f ms", t / 1e6); else if (t >= 1e3) s = sprintf("%.2f us", t / 1e3); else s = sprintf("%.0f ns", t)
    printf "%-62s %s\n", label, s
  }
  END {
    print "Fastest of the repetitions (CPU time):"
    ratio("frame of 10,000 empty behaviours / plain virtual loop", "BM_FrameEmptyUpdates/10000", "BM_PlainVirtualLoop/10000", 2)
    ratio("same, with 1,000 renderers in the scene / plain virtual loop", "BM_FrameEmptyUpdatesWithRenderers/10000", "BM_PlainVirtualLoop/10000", 2)
    ratio("frame of 1,000 empty behaviours / plain virtual loop", "BM_FrameEmptyUpdates/1000", "BM_PlainVirtualLoop/1000", 0)
    figure("frame of 10,000 empty behaviours", "BM_FrameEmptyUpdates/10000")
    figure("plain virtual loop over 10,000", "BM_PlainVirtualLoop/10000")
    figure("frame record of 1,000 renderers (when a test reads it)", "BM_RecordFrameOf1000Renderers")
    figure("SendMessage by name to an object with 5 components", "BM_SendMessageFiveComponents")
    figure("loading a scene file of 1,000 objects", "BM_LoadSceneOf1000Objects")
    figure("PlayerPrefs::Save of 200 keys", "BM_PlayerPrefsSave200Keys")
    figure("120 frames of an input script of 1,000,000 lines at one time", "BM_120FramesOfAMillionLinesAtOnce")
    exit missed
  }'
