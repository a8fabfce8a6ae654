#!/usr/bin/env bash
# The plug-in in rust-analyzer's proc-macro server, which IDEs run to expand macros: the
# toolchain's libexec/rust-analyzer-proc-macro-srv loads the plug-in built as the other
# suites build it, must answer its protocol version and list the macro table, and expands
# every call in cases/ to the tokens that quorvel-expand makes of the same file; compile
# errors come back as compile_error! tokens at the offending input token (server.py).
source "$(dirname "$0")/../suite.sh" "$@"

server="$(rustc --print sysroot)/libexec/rust-analyzer-proc-macro-srv"
if [ ! -x "$server" ]; then
  problem "the toolchain has no proc-macro server at $server (it comes with the toolchain)"
  finish
fi
if [ ! -x "$expander" ]; then
  problem "quorvel-expand is not at \"$expander\" (give its path as the first argument)"
  finish
fi
build_app .
plugin="$(built proc-macro .)"
python3 server.py check "$server" "$plugin" "$expander" cases/*.rs >"$work/server.out" 2>&1 \
  || { problem "the proc-macro server's expansions differ:"; cat "$work/server.out"; }
[ $status = 0 ] && echo "$suite: $(grep -c '^  ' "$work/server.out") calls expand in the proc-macro server as in quorvel-expand"
finish
