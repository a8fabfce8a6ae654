#!/usr/bin/env bash
# Builds the expander and prints the bundled example with every macro expanded, formatted
# by rustfmt when it is installed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh" example
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_TESTS=OFF >/dev/null
cmake --build "$build" --target quorvel-expand ${QUORVEL_JOBS:+-j "$QUORVEL_JOBS"} >/dev/null
# The expander's status: 0 when every macro expanded without compile error.
"$build/quorvel-expand" --pretty "$root/examples/src/lib.rs"
