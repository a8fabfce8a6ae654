#!/usr/bin/env bash
# Builds the plug-in, compiles a crate of failing macro calls with it and compares the
# compiler's errors (JSON diagnostics: message, line, column) with quorvel-expand's.
set -euo pipefail
expander="$1"
here="$(cd "$(dirname "$0")" && pwd)"
diagnostics="$here/../diagnostics.py"
cd "$here"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if cargo build --offline --quiet --message-format=json >"$work/fail.json" 2>/dev/null; then
  echo "the crate compiled, but every macro call in it should fail"
  exit 1
fi
status=0
"$expander" src/lib.rs >/dev/null 2>"$work/cli.raw" || status=$?
if [ "$status" != 1 ]; then
  echo "quorvel-expand exited with $status, expected 1"
  cat "$work/cli.raw"
  exit 1
fi

python3 "$diagnostics" "$work/fail.json" >"$work/compiler.err"
python3 "$diagnostics" --lines "$work/cli.raw" >"$work/cli.err"
if [ ! -s "$work/compiler.err" ]; then
  echo "no errors reported"; exit 1
fi
if diff -u --label compiler --label quorvel-expand "$work/compiler.err" "$work/cli.err" >"$work/diff"; then
  echo "plugin: $(wc -l <"$work/compiler.err") errors agree"
else
  echo "the compiler and quorvel-expand disagree"; cat "$work/diff"; exit 1
fi
