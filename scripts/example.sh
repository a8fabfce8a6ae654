#!/usr/bin/env bash
# Builds the expander and prints the bundled example with every macro expanded, formatted
# by rustfmt when it is installed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh" example
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_TESTS=OFF >/dev/null
cmake --build "$build" --target quorvel-expand ${QUORVEL_JOBS:+-j "$QUORVEL_JOBS"} >/dev/null
# Status 1 means the expansion reported compile errors (shown on standard error): the
# example uses macros that report errors; anything else is a failure of the run.
status=0
"$build/quorvel-expand" --pretty "$root/examples/player.rs" || status=$?
if [ "$status" -gt 1 ]; then exit "$status"; fi
