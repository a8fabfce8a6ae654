#!/usr/bin/env bash
# Compiler tests of the conversion derives:
#  1. app/ derives all three on user-style types, builds, and its run checks conversions,
#     rejected values and hints;
#  2. fail/ compiles the error cases of tests/expand/convert_*; the compiler's errors
#     (message, line, column) must be each case's expected.err, which the expansion tests
#     hold quorvel-expand to.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
manifest="$here/Cargo.toml"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
status=0

if ! out="$(cargo run --offline -q --manifest-path "$manifest" -p derives-app 2>&1)"; then
  echo "derives: the app failed"; echo "$out" | head -60; status=1
elif ! grep -q "derives: all checks passed" <<<"$out"; then
  echo "derives: the app did not finish its checks"; echo "$out" | head -20; status=1
fi

if cargo build --offline -q --manifest-path "$manifest" -p derives-fail --message-format=json \
    >"$tmp/fail.json" 2>/dev/null; then
  echo "derives: fail/ compiled without errors"; status=1
fi
cases=()
for path in $(sed -n 's|^#\[path = "\.\./\.\./\.\./\.\./expand/\([^/]*\)/input\.rs"\]$|\1|p' \
    "$here/fail/src/lib.rs"); do
  cases+=("$here/../../expand/$path")
done
python3 "$here/errors.py" "$tmp/fail.json" "${cases[@]}" || status=1
exit $status
