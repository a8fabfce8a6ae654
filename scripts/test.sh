#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh" tests
build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_SANITIZE=ON \
  -DQUORVEL_WERROR=ON -DQUORVEL_BENCH=ON >/dev/null
# An editor finds the build through compile_commands.json at the root (git-ignored).
ln -sfn "$build/compile_commands.json" "$root/compile_commands.json"
jobs="${QUORVEL_JOBS:-$(nproc)}"
# The cargo builds of the compiler and packaging tests keep to the same number of jobs.
export CARGO_BUILD_JOBS="${CARGO_BUILD_JOBS:-$jobs}"
cmake --build "$build" -j "$jobs"
cd "$build"
ctest --output-on-failure -j "$jobs"
