#!/usr/bin/env bash
# Compiler tests of class properties:
#  1. app/ declares a class with `#[var]` and `#[export]` fields of every kind; it builds
#     (the deprecated `radians` range flag draws its one warning) and its run, which
#     registers the properties and calls the generated accessors, prints app/expected.txt;
#  2. fail/ compiles the error cases of tests/expand/class_var_errors and
#     class_export_errors; the compiler's errors (message, line, column) must be each
#     case's expected.err, which the expansion tests hold quorvel-expand to.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
diagnostics="$here/../diagnostics.py"
cd "$here"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0

if ! cargo build --offline -q -p properties-app --message-format=json >"$work/app.json" 2>/dev/null; then
  echo "properties: app/ does not build:"
  python3 -c 'import json, sys
for line in open(sys.argv[1]):
    m = json.loads(line)
    if m.get("reason") == "compiler-message" and m["message"]["level"] == "error":
        print(m["message"]["rendered"])' "$work/app.json" | head -80
  exit 1
fi
python3 - "$work/app.json" <<'PY' || status=1
import json, sys
warnings = []
for line in open(sys.argv[1]):
    m = json.loads(line)
    if m.get("reason") != "compiler-message":
        continue
    d = m["message"]
    if d["level"] == "warning":
        s = d["spans"][0] if d["spans"] else {"file_name": "?", "line_start": 0}
        warnings.append((s["file_name"], s["line_start"], d["message"]))
radians = [w for w in warnings if "export_range_radians" in w[2]]
others = [w for w in warnings if "export_range_radians" not in w[2]]
if len(radians) != 1 or others:
    sys.exit(f"properties: expected exactly the warning for `radians`, got {warnings}")
PY
app="${CARGO_TARGET_DIR:-$here/target}/debug/properties-app"
if ! "$app" >"$work/app.out" 2>"$work/app.err"; then
  echo "properties: the app failed"; head -20 "$work/app.err"; status=1
fi
diff -u app/expected.txt "$work/app.out" || status=1

if cargo build --offline -q -p properties-fail --message-format=json >"$work/fail.json" 2>/dev/null; then
  echo "properties: fail/ compiled without errors"; status=1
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
  echo "properties: unexpected compiler errors in: $unexpected"; status=1
fi
[ $status = 0 ] && echo "properties: $(wc -l <"$work/cases") error cases: the compiler agrees with expected.err"
exit $status
