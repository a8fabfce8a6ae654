#!/usr/bin/env bash
# Compiler tests of interface impl blocks: app/ holds classes with `#[verev_api]` interface
# blocks; it must build against the stand-in runtime, and its run, which creates objects
# through the registered constructors and calls the registered callbacks and virtuals as
# the engine does, must print exactly app/expected.txt.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if ! cargo build --offline --quiet -p interface-app 2>"$work/build.err"; then
  echo "app/ does not build:"; head -80 "$work/build.err"; exit 1
fi
# The runtime's diagnostic lines ("   Register fn: ...") are left out: their order follows
# the order in which the linker placed the blocks' pre-main code.
"${CARGO_TARGET_DIR:-$here/target}/debug/interface-app" | grep -v '^   Register fn:' >"$work/app.out"
diff -u app/expected.txt "$work/app.out"
