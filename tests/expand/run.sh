#!/usr/bin/env bash
# Expansion tests: each folder under tests/expand/ holds input.rs, expected.rs and,
# when the expansion reports errors, expected.err. The expander's standard output must
# equal expected.rs and its standard error expected.err (empty when the file is absent).
# A folder may hold `args` with extra options for the expander.
set -u
expander="$1"
here="$(cd "$(dirname "$0")" && pwd)"
pass=0
fail=0
for dir in "$here"/*/; do
  [ -f "$dir/input.rs" ] || continue
  name="$(basename "$dir")"
  args=""
  [ -f "$dir/args" ] && args="$(cat "$dir/args")"
  out="$(mktemp)"
  err="$(mktemp)"
  (cd "$dir" && "$expander" $args input.rs >"$out" 2>"$err")
  status=$?
  expected_err="$dir/expected.err"
  ok=1
  if [ -f "$dir/expected.rs" ] && ! diff -u "$dir/expected.rs" "$out" >/dev/null; then
    echo "FAIL $name: output differs"; diff -u "$dir/expected.rs" "$out" | head -40; ok=0
  fi
  if [ -f "$expected_err" ]; then
    if ! diff -u "$expected_err" "$err" >/dev/null; then
      echo "FAIL $name: diagnostics differ"; diff -u "$expected_err" "$err" | head -20; ok=0
    fi
  elif [ -s "$err" ]; then
    echo "FAIL $name: unexpected diagnostics"; head -5 "$err"; ok=0
  fi
  want_status=0
  [ -f "$dir/status" ] && want_status="$(cat "$dir/status")"
  if [ "$status" != "$want_status" ]; then
    echo "FAIL $name: exit status $status, expected $want_status"; ok=0
  fi
  rm -f "$out" "$err"
  if [ $ok = 1 ]; then pass=$((pass + 1)); else fail=$((fail + 1)); fi
done
echo "expand: $pass passed, $fail failed"
[ $fail = 0 ]
