#!/usr/bin/env bash
# Compiler tests: every folder tests/rustc/<name>/ with a check.sh is one suite, run with the
# expander's path as its argument. Each suite builds offline. The suites run one after the
# other in one cargo target folder, so the plug-in (whose build script builds the C++ core)
# is built once; every suite's packages have their own names there.
set -u
expander="$1"
here="$(cd "$(dirname "$0")" && pwd)"
export CARGO_NET_OFFLINE=true
export CARGO_TARGET_DIR="${QUORVEL_RUSTC_TARGET:-$here/../../build/rustc-target}"
pass=0
fail=0
for check in "$here"/*/check.sh; do
  [ -f "$check" ] || continue
  name="$(basename "$(dirname "$check")")"
  if bash "$check" "$expander"; then
    echo "rustc suite $name: ok"; pass=$((pass + 1))
  else
    echo "rustc suite $name: FAILED"; fail=$((fail + 1))
  fi
done
echo "rustc: $pass passed, $fail failed"
[ $fail = 0 ]
