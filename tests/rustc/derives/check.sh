#!/usr/bin/env bash
# Compiler tests of the conversion derives: the app must build and its checks pass when it
# runs; every binary of `fail` must fail to build with exactly the errors (line, column,
# message) of fail/expected/<binary>.txt, and quorvel-expand must report the same.
set -u
expander="$1"
here="$(cd "$(dirname "$0")" && pwd)"
manifest="$here/Cargo.toml"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
status=0

if ! out="$(cargo run --offline -q --manifest-path "$manifest" -p derives-app 2>&1)"; then
  echo "derives: the app failed"; echo "$out" | head -60; status=1
elif ! grep -q "derives: all checks passed" <<<"$out"; then
  echo "derives: the app did not finish its checks"; echo "$out" | head -20; status=1
fi

for src in "$here"/fail/cases/*.rs; do
  name="$(basename "$src" .rs)"
  expected="$here/fail/expected/$name.txt"
  if cargo build --offline -q --manifest-path "$manifest" -p derives-fail --bin "$name" \
      --message-format=json >"$tmp/json" 2>/dev/null; then
    echo "derives: fail/$name built, but it must not"; status=1
  fi
  python3 "$here/errors.py" --json "$tmp/json" "cases/$name.rs" >"$tmp/rustc"
  if ! diff -u "$expected" "$tmp/rustc"; then
    echo "derives: fail/$name: the compiler's errors differ"; status=1
  fi
  (cd "$here/fail" && "$expander" "cases/$name.rs" >/dev/null 2>"$tmp/cli")
  python3 "$here/errors.py" --expander "$tmp/cli" "cases/$name.rs" >"$tmp/expand"
  if ! diff -u "$expected" "$tmp/expand"; then
    echo "derives: fail/$name: quorvel-expand's errors differ"; status=1
  fi
done
exit $status
