#!/usr/bin/env bash
# Compiler tests of `#[class]` and the field attributes:
#  1. app/ takes the classes of tests/expand/class_field_hints, whose base and on-ready
#     fields are marked by `#[hint]` behind type aliases, with initial values of every kind
#     and a user function `base` in one; it builds (the deprecated `#[init(default)]` draws
#     its one warning, at the attribute) and its run, which builds the objects and fills
#     their on-ready fields, prints app/expected.txt;
#  2. fail/ compiles the error cases of tests/expand/class_attribute_errors,
#     class_field_attribute_errors and class_field_collected_errors; the compiler's errors
#     (message, line, column) must be each case's expected.err, which the expansion tests
#     hold quorvel-expand to.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
diagnostics="$here/../diagnostics.py"
cd "$here"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0

if ! cargo build --offline -q -p class-attributes-app --message-format=json >"$work/app.json" 2>/dev/null; then
  echo "class_attributes: app/ does not build:"
  python3 -c 'import json, sys
for line in open(sys.argv[1]):
    m = json.loads(line)
    if m.get("reason") == "compiler-message" and m["message"]["level"] == "error":
        print(m["message"]["rendered"])' "$work/app.json" | head -80
  exit 1
fi
python3 - "$work/app.json" <<'PY' || status=1
import json, os, sys
warnings = []
for line in open(sys.argv[1]):
    m = json.loads(line)
    if m.get("reason") != "compiler-message":
        continue
    d = m["message"]
    if d["level"] == "warning" and d["spans"]:
        s = d["spans"][0]
        warnings.append((os.path.normpath(s["file_name"]), s["line_start"], s["column_start"], d["message"]))
want = [w for w in warnings if "init_default" in w[3]]
if len(want) != 1 or want[0][:3] != ("../../expand/class_field_hints/input.rs", 29, 6) or len(warnings) != 1:
    sys.exit(f"class_attributes: expected one warning for init_default at class_field_hints/input.rs:29:6, got {warnings}")
PY
app="${CARGO_TARGET_DIR:-$here/target}/debug/class-attributes-app"
if ! "$app" >"$work/app.out" 2>"$work/app.err"; then
  echo "class_attributes: the app failed"; head -20 "$work/app.err"; status=1
fi
diff -u app/expected.txt "$work/app.out" || status=1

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
