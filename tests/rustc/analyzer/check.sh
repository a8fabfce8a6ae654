#!/usr/bin/env bash
# The plug-in in rust-analyzer's proc-macro server, which IDEs run to expand macros: the
# toolchain's libexec/rust-analyzer-proc-macro-srv loads the plug-in built as the other
# suites build it, must answer its protocol version and list the macro table, and expands
# every call in cases/ and in the expansion tests (tests/expand, where the suite can make
# their calls as the compiler would) in both of its span modes to the tokens that
# quorvel-expand makes of the same file, with the user's tokens at their own spans and
# compile errors as compile_error! tokens at the offending input token or the call site
# (server.py). A server that answers wrongly (faulty_server.py) or is missing must fail that
# check.
source "$(dirname "$0")/../suite.sh" "$@"

# The server of the toolchain that builds the plug-in: it loads only libraries made by its
# own compiler.
server="$("${RUSTC:-rustc}" --print sysroot)/libexec/rust-analyzer-proc-macro-srv"
if [ ! -x "$server" ]; then
  problem "the toolchain has no proc-macro server: $server is missing"
  finish
fi
if [ ! -x "$expander" ]; then
  problem "quorvel-expand is not at \"$expander\" (give its path as the first argument)"
  finish
fi
build_app .
plugin="$(built proc-macro .)"
# The suite's own cases, and those of the expansion tests whose calls it can make.
python3 server.py check "$server" "$plugin" "$expander" cases/*.rs --wider ../../expand/*/input.rs \
  >"$work/server.out" 2>&1 || { problem "the proc-macro server's expansions differ:"; cat "$work/server.out"; }

# fails_with FAULT CASE TEXT: with the server spoiled by FAULT, the check of CASE fails and
# says TEXT.
fails_with() {
  local rc=0
  FAULT="$1" REAL_SERVER="$server" python3 server.py check ./faulty_server.py "$plugin" \
    "$expander" cases/"$2" >"$work/faulty.out" 2>&1 || rc=$?
  if [ $rc != 1 ] || ! grep -qF "$3" "$work/faulty.out"; then
    problem "a server with the fault '$1' does not fail the check with \"$3\" (status $rc):"
    head -20 "$work/faulty.out"
  fi
}
fails_with version api.rs "the version check answered"
fails_with list api.rs "the macro list is"
fails_with token api.rs "the server's output differs from quorvel-expand's"
fails_with span api.rs "does not come back with the span of the input's"
fails_with span errors.rs "the tokens of compile_error are not all at one input token or the call site"
fails_with crash api.rs "the server ended (status 101)"
rc=0
python3 server.py check "$work/no-server" "$plugin" "$expander" cases/api.rs \
  >"$work/faulty.out" 2>&1 || rc=$?
grep -qF "the proc-macro server is not at" "$work/faulty.out" && [ $rc = 1 ] \
  || problem "a missing server does not fail the check clearly (status $rc)"

[ $status = 0 ] && echo "$suite: $(grep -c '^  [IR]' "$work/server.out") expansions (each call in" \
  "both span modes) in the proc-macro server agree with quorvel-expand;" \
  "$(grep -c '^  left out' "$work/server.out") expansion tests left out"
finish
