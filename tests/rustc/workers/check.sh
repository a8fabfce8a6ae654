#!/usr/bin/env bash
# Compiler tests of #[verev_dyn], #[gdextension], #[itest] and #[bench]:
#  1. app/ uses every form of the four macros, builds (the deprecated `entry_point` key
#     draws its warning), and its run prints exactly app/expected.txt;
#  2. fail/ compiles the error cases of tests/expand/*; every compiler error (message,
#     line, column) must equal what quorvel-expand reports for the same file.
set -euo pipefail
expander="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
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
python3 - "$work/fail.json" "$expander" "$here" <<'PY'
import json, os, re, subprocess, sys
from collections import defaultdict
json_file, expander, here = sys.argv[1:]

def message_of(d):
    # A macro that panics is reported as "custom attribute panicked" with the panic's
    # message in a help note; quorvel-expand reports the message itself.
    if d["message"] == "custom attribute panicked":
        for c in d["children"]:
            if c["message"].startswith("message: "):
                return c["message"][len("message: "):]
    return d["message"]

compiler = defaultdict(list)
for line in open(json_file):
    m = json.loads(line)
    if m.get("reason") != "compiler-message" or m["message"]["level"] != "error":
        continue
    d = m["message"]
    spans = [s for s in d["spans"] if s["is_primary"]]
    if not spans:
        continue
    s = spans[0]
    path = os.path.normpath(os.path.join(here, s["file_name"]))
    compiler[path].append((s["line_start"], s["column_start"], message_of(d)))

def expander_errors(path):
    r = subprocess.run([expander, os.path.basename(path)], cwd=os.path.dirname(path),
                       capture_output=True, text=True)
    out = []
    for line in r.stderr.splitlines():
        # One line per error; a line break in a message is written `\n`.
        m = re.match(r"^[^:]+:(\d+):(\d+): error: (.*)$", line)
        if m:
            out.append((int(m[1]), int(m[2]), m[3].replace("\\n", "\n")))
    return r.returncode, out

failed = False
matched = 0
lib = open(os.path.join(here, "fail/src/lib.rs")).read()
files = [os.path.normpath(os.path.join(here, "fail/src", p))
         for p in re.findall(r'#\[path = "([^"]+)"\]', lib)]
for path in files:
    rc, expanded = expander_errors(path)
    got = compiler.pop(path, [])
    name = os.path.relpath(path, os.path.join(here, "../.."))
    if rc != 1:
        print(f"{name}: quorvel-expand exited with {rc}, expected 1"); failed = True
    if not expanded:
        print(f"{name}: quorvel-expand reported no error"); failed = True
    if sorted(got) != sorted(expanded):
        failed = True
        print(f"{name}: compiler and quorvel-expand differ")
        for e in sorted(set(got) - set(expanded)):
            print("  compiler only:", e)
        for e in sorted(set(expanded) - set(got)):
            print("  expander only:", e)
    matched += len(got)
for path, errors in compiler.items():
    failed = True
    print(f"unexpected compiler errors in {path}: {errors}")
if not failed:
    print(f"{matched} compile errors in {len(files)} files: the compiler and quorvel-expand agree")
sys.exit(1 if failed else 0)
PY
