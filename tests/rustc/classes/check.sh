#!/usr/bin/env bash
# Compiler tests of the class derive:
#  1. app/ declares classes of every shape (generated constructor, user constructor, no
#     constructor, renamed, non-ASCII names, editor plugin, tool, internal, on-ready fields,
#     deprecated keys); it builds with exactly the three deprecation warnings, and its run,
#     which lists the registered classes, makes instances through their registrations and
#     runs their `_ready`, prints app/expected.txt;
#  2. missing/ declares a class without a constructor: its build fails with the one
#     unmet-bound error of the constructor check, at the class's name;
#  3. fail/ compiles the error cases of tests/expand/class_errors and class_field_errors;
#     the compiler's errors (message, line, column) must be each case's expected.err, which
#     the expansion tests hold quorvel-expand to.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
diagnostics="$here/../diagnostics.py"
cd "$here"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0

if ! cargo build --offline -q -p classes-app --message-format=json >"$work/app.json" 2>/dev/null; then
  echo "classes: app/ does not build:"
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
ids = ["class_editor_plugin", "class_hidden", "init_default"]
deprecated = [next((w for w in warnings if i in w[2]), None) for i in ids]
others = [w for w in warnings if not any(i in w[2] for i in ids)]
if None in deprecated or len(warnings) != 3 or others:
    sys.exit(f"classes: expected exactly the warnings for {ids}, got {warnings}")
PY
app="${CARGO_TARGET_DIR:-$here/target}/debug/classes-app"
if ! "$app" >"$work/app.out" 2>"$work/app.err"; then
  echo "classes: the app failed"; head -20 "$work/app.err"; status=1
fi
diff -u app/expected.txt "$work/app.out" || status=1

if cargo build --offline -q -p classes-missing --message-format=json >"$work/missing.json" 2>/dev/null; then
  echo "classes: missing/ compiled without a constructor"; status=1
fi
python3 - "$work/missing.json" <<'PY' || status=1
import json, sys
errors = []
for line in open(sys.argv[1]):
    m = json.loads(line)
    if m.get("reason") == "compiler-message" and m["message"]["level"] == "error":
        d = m["message"]
        s = next((s for s in d["spans"] if s["is_primary"]), {"line_start": 0, "column_start": 0})
        errors.append(((d["code"] or {}).get("code"), s["line_start"], s["column_start"], d["message"]))
want = [e for e in errors if e[:3] == ("E0277", 8, 12) and "VerevDefault" in e[3]]
if len(errors) != 1 or len(want) != 1:
    sys.exit(f"classes: expected one unmet VerevDefault bound at missing/src/lib.rs:8:12, got {errors}")
PY

if cargo build --offline -q -p classes-fail --message-format=json >"$work/fail.json" 2>/dev/null; then
  echo "classes: fail/ compiled without errors"; status=1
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
  echo "classes: unexpected compiler errors in: $unexpected"; status=1
fi
[ $status = 0 ] && echo "classes: $(wc -l <"$work/cases") error cases: the compiler agrees with expected.err"
exit $status
