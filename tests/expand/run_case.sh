#!/usr/bin/env bash
# One expansion test: tests/expand/CASE/ holds input.rs and what running the expander on it
# must give:
#   expected.rs   the standard output, as Rust compared token by token (any layout); with
#                 `--tokens` or `--pretty` in `args`, the exact text
#   expected.err  the standard error, exactly (no diagnostics when the file is absent)
#   status        the exit status (0 when the file is absent)
#   args          extra options for the expander
# Without expected.rs the standard output is not checked.
#
# With QUORVEL_BLESS=1 the case's expected files are written from what the expander gives
# instead (expected.rs in rustfmt layout where rustfmt takes it), for review with git diff.
#
# usage: run_case.sh EXPANDER GOLDEN CASE_DIR
set -u
expander="$(realpath "$1")"
golden="$(realpath "$2")"
dir="$(cd "$3" && pwd)"
root="$(cd "$(dirname "$0")/../.." && pwd)"
name="${dir#"$root"/}"
args=()
[ -f "$dir/args" ] && read -r -a args <"$dir/args"
text_mode=0
for a in "${args[@]}"; do
  case "$a" in --tokens | --pretty | --check-parse) text_mode=1 ;; esac
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$dir" && "$expander" "${args[@]}" input.rs >"$work/out" 2>"$work/err")
status=$?

if [ "${QUORVEL_BLESS:-0}" = 1 ]; then
  new_case=1
  [ -f "$dir/expected.rs" ] || [ -f "$dir/expected.err" ] && new_case=0
  if [ -f "$dir/expected.rs" ] || { [ $new_case = 1 ] && [ -s "$work/out" ]; }; then
    layout="$work/out"
    if [ $text_mode = 0 ] && [ -s "$work/out" ]; then
      (cd "$dir" && "$expander" --pretty "${args[@]}" input.rs 2>/dev/null) |
        python3 "$root/tests/expand/macro_layout.py" >"$work/pretty"
      "$golden" --layout "$work/pretty" "$work/out" >"$work/layout" && layout="$work/layout"
    fi
    cp "$layout" "$dir/expected.rs"
  fi
  if [ -s "$work/err" ]; then cp "$work/err" "$dir/expected.err"; else rm -f "$dir/expected.err"; fi
  if [ $status != 0 ]; then echo $status >"$dir/status"; else rm -f "$dir/status"; fi
  echo "blessed $name"
  exit 0
fi

ok=1
if [ -f "$dir/expected.rs" ]; then
  if [ $text_mode = 1 ]; then
    if ! diff -u --label "$name/expected.rs" --label output "$dir/expected.rs" "$work/out" \
      >"$work/diff"; then
      echo "FAIL $name: output differs"; cat "$work/diff"; ok=0
    fi
  elif ! "$golden" "$dir/expected.rs" "$work/out" "$name/expected.rs"; then
    ok=0
  fi
fi
if [ -f "$dir/expected.err" ]; then
  if ! diff -u --label "$name/expected.err" --label "standard error" "$dir/expected.err" \
    "$work/err" >"$work/diff"; then
    echo "FAIL $name: diagnostics differ"; cat "$work/diff"; ok=0
  fi
elif [ -s "$work/err" ]; then
  echo "FAIL $name: unexpected diagnostics"; cat "$work/err"; ok=0
fi
want_status=0
[ -f "$dir/status" ] && want_status="$(cat "$dir/status")"
if [ "$status" != "$want_status" ]; then
  echo "FAIL $name: exit status $status, expected $want_status"; ok=0
fi
[ $ok = 1 ]
