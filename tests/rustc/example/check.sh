#!/usr/bin/env bash
# The bundled example (examples/) as a user builds it:
#  1. quorvel-expand expands examples/src/lib.rs with no compile error (status 0);
#  2. `cargo build` in examples/ builds the extension library against the stand-in runtime,
#     without warnings;
#  3. the library exports the entry symbol `quorvel_rust_init`; loading it and calling the
#     entry symbol as the engine does succeeds, and its integration tests pass, printing
#     exactly expected.txt.
set -euo pipefail
expander="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
example="$(cd "$here/../../../examples" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

status=0
(cd "$example" && "$expander" src/lib.rs) >/dev/null 2>"$work/expand.err" || status=$?
if [ $status != 0 ] || [ -s "$work/expand.err" ]; then
  echo "quorvel-expand on examples/src/lib.rs: status $status"; cat "$work/expand.err"; exit 1
fi

if ! cargo build --offline --quiet --manifest-path "$example/Cargo.toml" 2>"$work/build.err"; then
  echo "examples/ does not build:"; head -80 "$work/build.err"; exit 1
fi
if [ -s "$work/build.err" ]; then
  echo "examples/ builds with warnings:"; head -80 "$work/build.err"; exit 1
fi

lib="${CARGO_TARGET_DIR:-$example/target}/debug/libquorvel_example.so"
if ! nm -D --defined-only "$lib" | grep -qw quorvel_rust_init; then
  echo "$lib does not export quorvel_rust_init"; exit 1
fi
python3 - "$lib" >"$work/run.out" <<'PY'
import ctypes, sys

class Initialization(ctypes.Structure):
    _fields_ = [("minimum_initialization_level", ctypes.c_uint32),
                ("userdata", ctypes.c_void_p),
                ("initialize", ctypes.c_void_p),
                ("deinitialize", ctypes.c_void_p)]

lib = ctypes.CDLL(sys.argv[1])
lib.quorvel_rust_init.restype = ctypes.c_uint8
init = Initialization()
ok = lib.quorvel_rust_init(None, None, ctypes.byref(init))
print(f"quorvel_rust_init: {ok}, minimum level {init.minimum_initialization_level}", flush=True)
lib.quorvel_example_run_itests.restype = ctypes.c_uint32
failed = lib.quorvel_example_run_itests()
print(f"failed tests: {failed}", flush=True)
PY
diff -u "$here/expected.txt" "$work/run.out"
