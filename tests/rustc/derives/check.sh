#!/usr/bin/env bash
# Compiler tests of the conversion derives:
#  1. app/ derives all three on user-style types, builds, and its run checks conversions,
#     rejected values and hints;
#  2. fail/ compiles the error cases of tests/expand/convert_*; the compiler's errors
#     (message, line, column) must be each case's expected.err, which the expansion tests
#     hold quorvel-expand to. The compiler reports a diagnostic repeated at one place (one
#     failure of several derives on one item) once, so repeats in expected.err count once.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
diagnostics="$here/../diagnostics.py"
cd "$here"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0

if ! out="$(cargo run --offline -q -p derives-app 2>&1)"; then
  echo "derives: the app failed"; echo "$out" | head -60; status=1
elif ! grep -q "derives: all checks passed" <<<"$out"; then
  echo "derives: the app did not finish its checks"; echo "$out" | head -20; status=1
fi

if cargo build --offline -q -p derives-fail --message-format=json >"$work/fail.json" 2>/dev/null; then
  echo "derives: fail/ compiled without errors"; status=1
fi
python3 "$diagnostics" "$work/fail.json" >"$work/all.err" || exit 1
: >"$work/cases"
for case in $(sed -n 's|^#\[path = "\.\./\.\./\.\./\.\./expand/\([^/]*\)/input\.rs"\]$|\1|p' fail/src/lib.rs); do
  file="../../expand/$case/input.rs"
  echo "$file" >>"$work/cases"
  python3 "$diagnostics" --file "$file" --show-as input.rs --once "$work/fail.json" >"$work/got" &&
    python3 "$diagnostics" --lines --once "../../expand/$case/expected.err" >"$work/want" || exit 1
  if ! diff -u --label expected.err --label compiler "$work/want" "$work/got"; then
    echo "$case: the compiler's errors differ from expected.err"; status=1
  fi
done
if unexpected="$(cut -d: -f1 "$work/all.err" | sort -u | grep -vxF -f "$work/cases")"; then
  echo "derives: unexpected compiler errors in: $unexpected"; status=1
fi
[ $status = 0 ] && echo "derives: $(wc -l <"$work/cases") error cases: the compiler agrees with expected.err"
exit $status
