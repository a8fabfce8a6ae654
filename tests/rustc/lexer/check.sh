#!/usr/bin/env bash
# The compiler's lexer against ours: every case under cases/ (and the bundled example) is
# handed to the compiler inside `dump_tokens::dump! { ... }`, which writes what the compiler
# sees; `quorvel-expand --tokens` must print the same, line for line.
set -u
expander="$1"
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
target="${CARGO_TARGET_DIR:-$root/build/rustc-target}"
work="$target/cases"
rm -rf "$work" && mkdir -p "$work/src" "$work/dump"

cargo build --offline -q --manifest-path "$here/dump_tokens/Cargo.toml" --target-dir "$target" || exit 1
macro="$(ls "$target"/debug/libdump_tokens.so | head -1)"

cases=("$here"/cases/*.rs "$root/examples/src/lib.rs")
# The file name under which a case is dumped; the example's lib.rs is not the driver's.
case_name() {
  if [ "$1" = "$root/examples/src/lib.rs" ]; then echo example.rs; else basename "$1"; fi
}
driver="$work/src/lib.rs"
: >"$driver"
for case in "${cases[@]}"; do
  name="$(case_name "$case")"
  # One line opens the macro, so the case's own lines follow unchanged.
  { printf 'dump_tokens::dump! {\n'; cat "$case"; printf '\n}\n'; } >"$work/src/$name"
  printf '#[path = "%s"] mod m_%s;\n' "$name" "${name%.rs}" >>"$driver"
done
DUMP_DIR="$work/dump" rustc --edition 2021 --crate-type lib --crate-name lexer_cases --cap-lints allow \
  --extern dump_tokens="$macro" -o "$work/liblexer_cases.rlib" "$driver" || exit 1

status=0
for case in "${cases[@]}"; do
  name="$(case_name "$case")"
  if ! "$expander" --tokens "$case" >"$work/$name.ours" 2>"$work/$name.err"; then
    echo "FAIL $name: $(head -1 "$work/$name.err")"; status=1; continue
  fi
  if ! diff -u "$work/dump/$name.tokens" "$work/$name.ours" >"$work/$name.diff"; then
    echo "FAIL $name: tokens differ from the compiler's"; head -30 "$work/$name.diff"; status=1
  fi
done
[ $status = 0 ] && echo "lexer: ${#cases[@]} files agree with the compiler"
exit $status
