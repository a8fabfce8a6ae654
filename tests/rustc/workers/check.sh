#!/usr/bin/env bash
# Compiler tests of #[verev_dyn], #[gdextension], #[itest] and #[bench]:
#  1. app/ uses every form of the four macros, builds (the deprecated `entry_point` key
#     draws its warning), and its run prints exactly app/expected.txt;
#  2. fail/ compiles the error cases of tests/expand/*; every compiler error (message,
#     line, column) must equal what quorvel-expand reports for the same file.
set -euo pipefail
expander="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
diagnostics="$here/../diagnostics.py"
cd "$here"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

rendered_errors() {
  python3 -c 'import json, sys
for line in open(sys.argv[1]):
    m = json.loads(line)
    if m.get("reason") == "compiler-message" and m["message"]["level"] == "error":
        print(m["message"]["rendered"])' "$1" | head -80
}

if ! cargo build --offline --quiet -p app --message-format=json >"$work/app.json"; then
  echo "app/ does not build:"; rendered_errors "$work/app.json"; exit 1
fi
python3 - "$work/app.json" <<'PY'
import json, sys
warnings = []
for line in open(sys.argv[1]):
    m = json.loads(line)
    if m.get("reason") != "compiler-message":
        continue
    d = m["message"]
    if d["level"] == "warning" and d["code"] and d["code"]["code"] == "deprecated":
        s = d["spans"][0]
        warnings.append((s["file_name"], s["line_start"], d["message"]))
want = [w for w in warnings if "gdextension_entry_point" in w[2]]
if len(want) != 1 or want[0][:2] != ("app/src/extensions.rs", 31):
    sys.exit(f"expected one deprecation warning for entry_point at app/src/extensions.rs:31, got {warnings}")
PY
app="${CARGO_TARGET_DIR:-$here/target}/debug/app"
"$app" >"$work/app.out"
diff -u app/expected.txt "$work/app.out"

status=0
cargo build --offline --quiet -p fail --message-format=json >"$work/fail.json" 2>/dev/null || status=$?
[ $status != 0 ] || { echo "fail/ compiled without errors"; exit 1; }
python3 "$diagnostics" "$work/fail.json" >"$work/all.err"
: >"$work/files"
failed=0
for file in $(sed -n 's|^#\[path = "\(.*\)"\]$|fail/src/\1|p' fail/src/lib.rs); do
  file="$(realpath -m --relative-to=. "$file")"
  echo "$file" >>"$work/files"
  name="$(realpath -m --relative-to=../.. "$file")"
  rc=0
  (cd "$(dirname "$file")" && "$expander" "$(basename "$file")") >/dev/null 2>"$work/cli.raw" || rc=$?
  [ $rc = 1 ] || { echo "$name: quorvel-expand exited with $rc, expected 1"; failed=1; }
  python3 "$diagnostics" --lines "$work/cli.raw" >"$work/cli.err" || exit 1
  [ -s "$work/cli.err" ] || { echo "$name: quorvel-expand reported no error"; failed=1; }
  python3 "$diagnostics" --file "$file" --show-as "$(basename "$file")" "$work/fail.json" >"$work/compiler.err"
  if ! diff -u --label compiler --label quorvel-expand "$work/compiler.err" "$work/cli.err"; then
    echo "$name: compiler and quorvel-expand differ"; failed=1
  fi
done
if unexpected="$(cut -d: -f1 "$work/all.err" | sort -u | grep -vxF -f "$work/files")"; then
  echo "unexpected compiler errors in: $unexpected"; failed=1
fi
[ $failed = 0 ] || exit 1
echo "$(wc -l <"$work/all.err") compile errors in $(wc -l <"$work/files") files: the compiler and quorvel-expand agree"
