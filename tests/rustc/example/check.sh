#!/usr/bin/env bash
# The bundled example (examples/) as a user builds it:
#  1. quorvel-expand expands examples/src/lib.rs with no compile error (status 0);
#  2. `cargo build` in examples/ builds the extension library against the stand-in runtime,
#     without warnings;
#  3. the library exports the entry symbol `quorvel_rust_init`; loading it and calling the
#     entry symbol as the engine does succeeds, and its integration tests pass, printing
#     exactly expected.txt.
source "$(dirname "$0")/../suite.sh" "$@"
example="$(cd ../../../examples && pwd)"

rc=0
(cd "$example" && "$expander" src/lib.rs) >/dev/null 2>"$work/expand.err" || rc=$?
if [ $rc != 0 ] || [ -s "$work/expand.err" ]; then
  problem "quorvel-expand on examples/src/lib.rs: status $rc"; cat "$work/expand.err"
fi

build_app "$example"
expect_warnings "$example" --with-cargo

lib="$(built cdylib "$example")"
nm -D --defined-only "$lib" | grep -qw quorvel_rust_init || problem "$lib does not export quorvel_rust_init"
python3 - "$lib" >"$work/load.out" <<'PY' || problem "loading the library failed"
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
against_expected expected.txt "$work/load.out"
finish
