#!/usr/bin/env bash
# The expander's command line: help, version, standard input, and the exit status and
# message for each kind of FILE that cannot be read or arguments that are wrong.
set -u
expander="$(realpath "$1")"
root="$(cd "$(dirname "$0")/../../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
pass=0
fail=0

# check NAME STATUS STDOUT_PATTERN STDERR_PATTERN [STDIN_FILE] -- ARGS...
# The patterns are grep -E patterns that must match somewhere; "^$" asks for no output.
check() {
  local name="$1" want_status="$2" want_out="$3" want_err="$4" input="$5"
  shift 6
  local status=0
  (cd "$work" && "$expander" "$@" <"$input" >"$work/out" 2>"$work/err") || status=$?
  local ok=1
  if [ "$status" != "$want_status" ]; then
    echo "FAIL $name: exit status $status, expected $want_status"; ok=0
  fi
  if ! grep -Eq -- "$want_out" "$work/out" && ! { [ "$want_out" = '^$' ] && [ ! -s "$work/out" ]; }; then
    echo "FAIL $name: standard output does not match $want_out:"; head -5 "$work/out"; ok=0
  fi
  if ! grep -Eq -- "$want_err" "$work/err" && ! { [ "$want_err" = '^$' ] && [ ! -s "$work/err" ]; }; then
    echo "FAIL $name: standard error does not match $want_err:"; head -5 "$work/err"; ok=0
  fi
  if [ $ok = 1 ]; then pass=$((pass + 1)); else fail=$((fail + 1)); fi
}

version="$(sed -n 's/^version = "\(.*\)"/\1/p' "$root/host/rust/Cargo.toml")"
printf '#[derive(Export)]\n#[verev(transparent)]\nstruct Meters(f64);\n' >"$work/ok.rs"
printf '#[derive(Export)]\nstruct Meters(f64);\n' >"$work/error.rs"
printf 'fn f() { "unterminated }\n' >"$work/lex.rs"
: >"$work/empty"
mkdir "$work/folder"
touch "$work/unreadable.rs"
chmod 000 "$work/unreadable.rs"

check help 0 '^  --check-parse ' '^$' /dev/null -- --help
check help-short 0 '^usage: quorvel-expand ' '^$' /dev/null -- -h
check help-names-every-option 0 '--pretty.*--tokens.*--check-parse' '^$' /dev/null -- --help
check help-before-file 0 '^usage: ' '^$' /dev/null -- ok.rs --help
check version 0 "^quorvel-expand ${version//./\\.}\$" '^$' /dev/null -- --version
check version-short 0 "^quorvel-expand ${version//./\\.}\$" '^$' /dev/null -- -V
check stdin 0 'property :: Export for Meters \{\}' '^$' "$work/ok.rs" -- -
check stdin-pretty 0 'Export for Meters' '^$' "$work/ok.rs" -- --pretty -
check stdin-errors-name-stdin 1 'compile_error' '^<stdin>:2:1: error: expected attribute #\[verev\], but not present$' "$work/error.rs" -- -
check stdin-tokens 0 '^1:1 punct # alone$' '^$' "$work/ok.rs" -- --tokens -
check stdin-lex-error 2 '^$' '^<stdin>:1:10: error: ' "$work/lex.rs" -- -
check folder 2 '^$' '^folder: error: cannot read file: Is a directory$' /dev/null -- folder
check folder-tokens 2 '^$' '^folder: error: cannot read file: Is a directory$' /dev/null -- --tokens folder
check folder-check-parse 2 '^$' '^folder: error: cannot read file: Is a directory$' /dev/null -- --check-parse folder
check missing 2 '^$' '^missing.rs: error: cannot read file: No such file or directory$' /dev/null -- missing.rs
# Root reads files whatever their mode: as root the expander runs as the user `nobody`.
if [ "$(id -u)" != 0 ]; then
  check unreadable 2 '^$' '^unreadable.rs: error: cannot read file: Permission denied$' /dev/null -- unreadable.rs
elif command -v setpriv >/dev/null; then
  chmod 755 "$work"
  status=0
  (cd "$work" && setpriv --reuid=65534 --regid=65534 --clear-groups "$expander" unreadable.rs \
    >"$work/out" 2>"$work/err") || status=$?
  if [ "$status" = 2 ] && grep -Fxq 'unreadable.rs: error: cannot read file: Permission denied' "$work/err"; then
    pass=$((pass + 1))
  else
    echo "FAIL unreadable: exit status $status:"; head -5 "$work/err"; fail=$((fail + 1))
  fi
fi
check empty-file 0 '^$' '^$' /dev/null -- empty
check no-file 2 '^$' '^quorvel-expand: no FILE given$' /dev/null --
check unknown-option 2 '^$' '^quorvel-expand: unknown option --bogus$' /dev/null -- --bogus ok.rs
check two-files 2 '^$' 'one FILE expected' /dev/null -- ok.rs ok.rs
check two-modes 2 '^$' 'exclude each other: --tokens' /dev/null -- --pretty --tokens ok.rs

echo "command line: $pass passed, $fail failed"
[ $fail = 0 ]
