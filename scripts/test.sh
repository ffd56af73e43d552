#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs every test. JOBS (default: all
# cores) is the number of build and test jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-test -DSANITIZE=ON -DBUILD_TESTS=ON
jobs="${JOBS:-$(nproc)}"
cmake --build build-test -j"$jobs"
ctest --test-dir build-test --output-on-failure -j"$jobs"
