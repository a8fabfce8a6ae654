#!/usr/bin/env bash
# Compiler tests of `#[class]` and the field attributes: fail/ compiles the error cases of
# tests/expand/class_attribute_errors, class_field_attribute_errors and
# class_field_collected_errors; the compiler's errors (message, line, column) must be each
# case's expected.err, which the expansion tests hold quorvel-expand to.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
diagnostics="$here/../diagnostics.py"
cd "$here"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0

if cargo build --offline -q -p class-attributes-fail --message-format=json >"$work/fail.json" 2>/dev/null; then
  echo "class_attributes: fail/ compiled without errors"; status=1
fi
python3 "$diagnostics" "$work/fail.json" >"$work/all.err" || exit 1
: >"$work/cases"
for case in $(sed -n 's|^#\[path = "\.\./\.\./\.\./\.\./expand/\([^/]*\)/input\.rs"\]$|\1|p' fail/src/lib.rs); do
  file="../../expand/$case/input.rs"
  echo "$file" >>"$work/cases"
  python3 "$diagnostics" --file "$file" --show-as input.rs "$work/fail.json" >"$work/got" &&
    python3 "$diagnostics" --lines "../../expand/$case/expected.err" >"$work/want" || exit 1
  if ! diff -u --label expected.err --label compiler "$work/want" "$work/got"; then
    echo "$case: the compiler's errors differ from expected.err"; status=1
  fi
done
if unexpected="$(cut -d: -f1 "$work/all.err" | sort -u | grep -vxF -f "$work/cases")"; then
  echo "class_attributes: unexpected compiler errors in: $unexpected"; status=1
fi
[ $status = 0 ] && echo "class_attributes: $(wc -l <"$work/cases") error cases: the compiler agrees with expected.err"
exit $status
