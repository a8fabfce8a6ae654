#!/usr/bin/env bash
# Compiler tests of the conversion derives: the app must build and its checks pass when it
# runs; every binary of `fail` must fail to build with exactly the errors (line, column,
# message) listed in fail/expected/<binary>.txt.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
manifest="$here/Cargo.toml"
status=0

if ! out="$(cargo run --offline -q --manifest-path "$manifest" -p derives-app 2>&1)"; then
  echo "derives: the app failed"; echo "$out" | head -60; status=1
elif ! grep -q "derives: all checks passed" <<<"$out"; then
  echo "derives: the app did not finish its checks"; echo "$out" | head -20; status=1
fi

for src in "$here"/fail/src/bin/*.rs; do
  name="$(basename "$src" .rs)"
  if cargo build --offline -q --manifest-path "$manifest" -p derives-fail --bin "$name" \
      --message-format=json >"$here/.json.$name" 2>/dev/null; then
    echo "derives: fail/$name built, but it must not"; status=1
  fi
  got="$(python3 "$here/errors.py" "$here/.json.$name" "src/bin/$name.rs")"
  rm -f "$here/.json.$name"
  if ! diff -u "$here/fail/expected/$name.txt" <(echo "$got") >/dev/null; then
    echo "derives: fail/$name: errors differ"
    diff -u "$here/fail/expected/$name.txt" <(echo "$got") | head -40
    status=1
  fi
done
exit $status
