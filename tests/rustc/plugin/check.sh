#!/usr/bin/env bash
# Builds the plug-in, compiles a crate of failing macro calls with it and compares the
# compiler's errors (JSON diagnostics: message, line, column) with quorvel-expand's.
set -euo pipefail
expander="$1"
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"
json="$(mktemp)"
trap 'rm -f "$json" "$json.cli"' EXIT

if cargo build --offline --quiet --message-format=json >"$json" 2>/dev/null; then
  echo "the crate compiled, but every macro call in it should fail"
  exit 1
fi
status=0
"$expander" src/lib.rs >/dev/null 2>"$json.cli" || status=$?
if [ "$status" != 1 ]; then
  echo "quorvel-expand exited with $status, expected 1"
  cat "$json.cli"
  exit 1
fi

python3 - "$json" "$json.cli" <<'PY'
import json, re, sys

def compiler_errors(path):
    out = []
    for line in open(path, encoding="utf-8"):
        msg = json.loads(line)
        if msg.get("reason") != "compiler-message":
            continue
        d = msg["message"]
        if d["level"] != "error" or not d["spans"]:
            continue
        text = d["message"]
        # A panicking macro: the compiler reports the panic's message in a note.
        if text in ("proc-macro derive panicked", "custom attribute panicked"):
            for child in d["children"]:
                if child["message"].startswith("message: "):
                    text = child["message"][len("message: "):]
        span = next(s for s in d["spans"] if s["is_primary"])
        out.append((span["line_start"], span["column_start"], text.replace("\n", "\\n")))
    return out

def expander_errors(path):
    out = []
    for line in open(path, encoding="utf-8"):
        m = re.fullmatch(r"src/lib\.rs:(\d+):(\d+): error: (.*)\n?", line)
        if not m:
            sys.exit("unexpected line on quorvel-expand's standard error: " + line)
        out.append((int(m.group(1)), int(m.group(2)), m.group(3)))
    return out

# Errors of different lines may come in either host's own order; errors of one line keep
# their order (the entries of one failure are reported in entry order).
rustc = sorted(compiler_errors(sys.argv[1]), key=lambda e: e[0])
cli = sorted(expander_errors(sys.argv[2]), key=lambda e: e[0])
if rustc != cli:
    print("the compiler and quorvel-expand disagree")
    print("  compiler:")
    for e in rustc: print("    %d:%d: %s" % e)
    print("  quorvel-expand:")
    for e in cli: print("    %d:%d: %s" % e)
    sys.exit(1)
if not rustc:
    sys.exit("no errors reported")
print("plugin: %d errors agree" % len(rustc))
PY
