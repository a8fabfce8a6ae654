#!/usr/bin/env bash
# Compiler tests of the function registration: app/ holds the registration blocks and
# virtual callbacks of a sample class (the unit tests hold the generators to
# app/src/registrations.rs); it must build against the stand-in runtime, and its run, which
# calls every method through its wrappers, must print exactly app/expected.txt.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if ! cargo build --offline --quiet -p funcs-app 2>"$work/build.err"; then
  echo "app/ does not build:"; head -80 "$work/build.err"; exit 1
fi
"${CARGO_TARGET_DIR:-$here/target}/debug/funcs-app" >"$work/app.out"
diff -u app/expected.txt "$work/app.out"
