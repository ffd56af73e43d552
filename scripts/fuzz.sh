#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, in build-fuzz/) and runs each for SECONDS (default 60),
# all at once. Fails if any target finds a crash, a hang, a leak or a broken promise; what it
# found is kept in build-fuzz/artifacts/, the logs in build-fuzz/logs/. JOBS (default: all cores)
# is the number of build jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "usage: scripts/fuzz.sh [SECONDS]" >&2; exit 2; }

scripts/install-deps.sh --fuzz
clang="$(command -v clang++-14 || command -v clang++ || true)"
[ -n "$clang" ] || { echo "fuzz: clang++ is not installed (scripts/install-deps.sh --fuzz)" >&2; exit 1; }
config=(-DBUILD_FUZZ=ON -DBUILD_TESTS=OFF)
command -v ccache > /dev/null && config+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# The compiler only on the first run: naming it again, even by another path, makes CMake drop the
# whole cache, and the other options with it.
[ -f build-fuzz/CMakeCache.txt ] || config+=(-DCMAKE_CXX_COMPILER="$clang")
cmake -S . -B build-fuzz "${config[@]}" > /dev/null
cmake --build build-fuzz -j"${JOBS:-$(nproc)}" --target \
  fuzz_scene fuzz_assets fuzz_build_list fuzz_prefs fuzz_save fuzz_input_script fuzz_bindings fuzz_text_table

targets=(scene assets build_list prefs save input_script bindings text_table)
mkdir -p build-fuzz/artifacts build-fuzz/logs
pids=()
for t in "${targets[@]}"; do
  corpus="build-fuzz/corpus/$t"
  mkdir -p "$corpus"
  seeds=("fuzz/corpus/$t")
  case "$t" in
    scene) seeds+=(scenes) ;;  # every scene file of the game (and its prefabs, when there are any)
    assets | build_list | bindings) seeds+=(scenes) ;;
    text_table) seeds+=(frontend/texts) ;;  # the game's own tables
  esac
  [ -d scenes/prefabs ] && [ "$t" = scene ] && seeds+=(scenes/prefabs)
  dict=()
  case "$t" in prefs | save | input_script) ;; *) dict=(-dict=fuzz/json.dict) ;; esac
  [ "$t" = input_script ] && dict=(-dict=fuzz/input_script.dict)
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "build-fuzz/fuzz/fuzz_$t" "$corpus" "${seeds[@]}" "${dict[@]}" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -artifact_prefix="build-fuzz/artifacts/$t-" -print_final_stats=1 \
      > "build-fuzz/logs/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/logs/$t.log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz $t: nothing found in ${seconds} s (${runs} runs)"
  else
    failed=1
    echo "fuzz $t: FOUND a problem; see build-fuzz/logs/$t.log and build-fuzz/artifacts/$t-*" >&2
    grep -m1 -E "ERROR|SUMMARY|fuzz:|runtime error" "build-fuzz/logs/$t.log" >&2 || true
  fi
done
exit "$failed"
