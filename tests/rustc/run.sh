#!/usr/bin/env bash
# Compiler tests: every folder tests/rustc/<name>/ with a check.sh is one suite, run with the
# expander's path as its argument and its own cargo target folder. Each suite builds offline.
set -u
expander="$1"
here="$(cd "$(dirname "$0")" && pwd)"
export CARGO_NET_OFFLINE=true
pass=0
fail=0
for check in "$here"/*/check.sh; do
  [ -f "$check" ] || continue
  name="$(basename "$(dirname "$check")")"
  export CARGO_TARGET_DIR="${QUORVEL_RUSTC_TARGET:-$here/../../build/rustc-target}/$name"
  if bash "$check" "$expander"; then
    echo "rustc suite $name: ok"; pass=$((pass + 1))
  else
    echo "rustc suite $name: FAILED"; fail=$((fail + 1))
  fi
done
echo "rustc: $pass passed, $fail failed"
[ $fail = 0 ]
