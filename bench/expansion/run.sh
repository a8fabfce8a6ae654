#!/usr/bin/env bash
# The expansion benchmark (see run.py): builds the release expander, then compares the
# compiler's expansion time of a generated user crate with the plug-in and with the floor.
# Arguments go to run.py, e.g. `bash bench/expansion/run.sh --rounds 9 --sizes 20,200`.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
bash "$root/scripts/install-deps.sh" example
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_TESTS=OFF >/dev/null
cmake --build "$build" --target quorvel-expand --parallel 3 >/dev/null
exec python3 "$root/bench/expansion/run.py" "$@"
