#!/usr/bin/env bash
# Rewrites the expected files of expansion tests from what the expander now gives, for
# review with `git diff tests/expand`: every case, or the cases named (folder names under
# tests/expand/). Builds the test build first.
#
#   bash scripts/bless.sh                     every case
#   bash scripts/bless.sh verev_dyn_health    one case
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/test"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_SANITIZE=ON \
    -DQUORVEL_WERROR=ON -DQUORVEL_BENCH=ON >/dev/null
fi
cmake --build "$build" -j 4 --target quorvel-expand quorvel-golden >/dev/null
cases=("$@")
if [ ${#cases[@]} = 0 ]; then
  for input in "$root"/tests/expand/*/input.rs; do cases+=("$(basename "$(dirname "$input")")"); done
fi
for c in "${cases[@]}"; do
  dir="$root/tests/expand/$c"
  [ -f "$dir/input.rs" ] || { echo "no case $c (tests/expand/$c/input.rs)" >&2; exit 2; }
  QUORVEL_BLESS=1 bash "$root/tests/expand/run_case.sh" "$build/quorvel-expand" \
    "$build/tests/quorvel-golden" "$dir"
done
