# What the compiler suites share. A suite's check.sh starts with
#   source "$(dirname "$0")/../suite.sh" "$@"
# which goes to the suite's folder (its cargo workspace root) with a scratch folder $work,
# lists its checks as calls of the functions below and ends with `finish`. A failed check
# says what failed and lets the others run; `finish` exits 1 if any failed. A crate is named
# by its folder; its build's JSON diagnostics stay in $work/<folder name>.json.
set -u
export PYTHONDONTWRITEBYTECODE=1
suite_dir="$(cd "$(dirname "${BASH_SOURCE[1]}")" && pwd)"
suite="$(basename "$suite_dir")"
rustc_tests="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# The expander's path, for the suites that run it (it is the first argument of run.sh).
expander="${1:+$(realpath -m "$1")}"
cd "$suite_dir"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0

# problem TEXT...: reports a failed check.
problem() {
  echo "$suite: $*"
  status=1
}

finish() {
  exit $status
}

_json() {
  echo "$work/$(basename "$(realpath "$1")").json"
}

# cargo_build DIR: builds the crate in DIR; true if it built.
cargo_build() {
  local json
  json="$(_json "$1")"
  cargo build --offline -q --manifest-path "$1/Cargo.toml" --message-format=json \
    >"$json" 2>"${json%.json}.stderr"
}

# build_app DIR: the crate in DIR must build; if it does not, its errors end the suite.
build_app() {
  local json
  json="$(_json "$1")"
  cargo_build "$1" && return
  echo "$suite: $1/ does not build:"
  python3 "$rustc_tests/cargo_messages.py" errors "$json" >"$work/errors"
  # An error outside the compiler (a build script's, cargo's own) is only on standard error.
  if [ -s "$work/errors" ]; then head -80 "$work/errors"; else head -80 "${json%.json}.stderr"; fi
  exit 1
}

# expect_warnings DIR [--own] [--allow-others] [--with-cargo] [EXPECTED...]: the build of
# DIR drew exactly the warnings EXPECTED, each `[FILE:LINE[:COL]: ][[CODE] ]TEXT`
# (cargo_messages.py); --own counts only the warnings in the package of DIR, --allow-others
# lets others be, --with-cargo counts cargo's own warnings (on its standard error) as well.
expect_warnings() {
  local dir="$1" options=() stderr=""
  shift
  while [ $# -gt 0 ]; do
    case "$1" in
      --own) options+=(--from "$dir") ;;
      --allow-others) options+=(--allow-others) ;;
      --with-cargo) stderr="$(_json "$dir")"; stderr="${stderr%.json}.stderr" ;;
      *) break ;;
    esac
    shift
  done
  python3 "$rustc_tests/cargo_messages.py" expect --level warning "${options[@]}" "$(_json "$dir")" "$@" \
    >"$work/warnings" || { problem "$dir/ builds with other warnings than expected:"; cat "$work/warnings"; }
  if [ -n "$stderr" ] && [ -s "$stderr" ]; then
    problem "cargo warns when it builds $dir/:"; head -80 "$stderr"
  fi
}

# expect_build_errors DIR [EXPECTED...]: the crate in DIR must fail to build with exactly the
# errors EXPECTED, written as for expect_warnings.
expect_build_errors() {
  local dir="$1"
  shift
  if cargo_build "$dir"; then
    problem "$dir/ compiled, but it must fail"
  elif ! python3 "$rustc_tests/cargo_messages.py" expect --level error "$(_json "$dir")" "$@" >"$work/errors"; then
    problem "$dir/ fails with other errors than expected:"; cat "$work/errors"
  fi
}

# built FILE-KIND DIR: the path of the one file of target kind FILE-KIND (bin, cdylib...)
# that the build of DIR made.
built() {
  python3 "$rustc_tests/cargo_messages.py" artifact "$(_json "$2")" "$1" || exit 1
}

# _run DIR: runs the program built from DIR with its standard output in $work/run.out and
# its standard error in $work/run.err; true if it succeeded.
_run() {
  local program
  program="$(built bin "$1")" || exit 1
  "$program" >"$work/run.out" 2>"$work/run.err"
}

# against_expected EXPECTED OUTPUT: the file OUTPUT holds exactly the file EXPECTED.
against_expected() {
  diff -u --label "$1" --label printed "$1" "$2" || problem "the run printed other than $1"
}

# run_app_against_expected DIR [--without REGEX]: the program built from DIR runs and prints
# exactly DIR/expected.txt (without its lines that match REGEX).
run_app_against_expected() {
  if ! _run "$1"; then
    problem "$1/ failed when it ran:"; head -40 "$work/run.err"
  fi
  if [ "${2:-}" = --without ]; then
    grep -v -e "$3" "$work/run.out" >"$work/run.kept" || true
    mv "$work/run.kept" "$work/run.out"
  fi
  against_expected "$1/expected.txt" "$work/run.out"
}

# run_app_to_line DIR LINE: the program built from DIR runs to its end and prints LINE.
run_app_to_line() {
  if ! _run "$1"; then
    problem "$1/ failed when it ran:"; cat "$work/run.out" "$work/run.err" | head -60
  elif ! grep -qxF "$2" "$work/run.out"; then
    problem "$1/ did not print \"$2\":"; cat "$work/run.out" "$work/run.err" | head -20
  fi
}

# path_modules LIB: the files that LIB includes with `#[path = "..."]`, relative to here.
path_modules() {
  local file
  for file in $(sed -n 's|^#\[path = "\(.*\)"\]$|\1|p' "$1"); do
    realpath -m --relative-to=. "$(dirname "$1")/$file"
  done
}

# _expander_errors FILE: what quorvel-expand, run in the folder of FILE, reports for it, into
# $work/want.err; false (with the problem reported) if it does not fail with errors.
_expander_errors() {
  local rc=0 name
  name="$(realpath -m --relative-to="$rustc_tests/.." "$1")"
  (cd "$(dirname "$1")" && "$expander" "$(basename "$1")") >/dev/null 2>"$work/raw.err" || rc=$?
  python3 "$rustc_tests/diagnostics.py" --lines "$work/raw.err" >"$work/want.err" || exit 1
  [ $rc = 1 ] || { problem "$name: quorvel-expand exited with $rc, expected 1"; return 1; }
  [ -s "$work/want.err" ] || { problem "$name: quorvel-expand reported no error"; return 1; }
}

# _expected_err_errors FILE [--once]: the expected.err beside FILE, into $work/want.err.
_expected_err_errors() {
  local expected
  expected="$(dirname "$1")/expected.err"
  if [ ! -f "$expected" ]; then
    problem "$(realpath -m --relative-to="$rustc_tests/.." "$1"): no expected.err beside it"
    : >"$work/want.err"; return 1
  fi
  python3 "$rustc_tests/diagnostics.py" --lines "${@:2}" "$expected" >"$work/want.err" || exit 1
}

# compile_fail_cases [--once] [--against-expander] DIR [FILE...]: the crate in DIR must fail
# to build, and the compiler's errors (message, line, column) in each FILE (by default each
# of path_modules DIR/src/lib.rs) must be the expected.err beside it, which the expansion
# tests hold quorvel-expand to; with --against-expander, what quorvel-expand reports for the
# file. No other file may have errors. --once: an error that the compiler reports at one
# place once (one failure of several derives on one item) counts once in expected.err too.
compile_fail_cases() {
  local once=() want=expected.err wanted=_expected_err_errors dir file json failed=0
  while [ $# -gt 0 ]; do
    case "$1" in
      --once) once=(--once) ;;
      --against-expander) want=quorvel-expand wanted=_expander_errors ;;
      *) break ;;
    esac
    shift
  done
  dir="$1"
  shift
  if [ $want = quorvel-expand ] && [ ! -x "$expander" ]; then
    problem "quorvel-expand is not at \"$expander\" (give its path as the first argument)"; return
  fi
  [ $# -gt 0 ] || set -- $(path_modules "$dir/src/lib.rs")
  json="$(_json "$dir")"
  if cargo_build "$dir"; then
    problem "$dir/ compiled without errors"; return
  fi
  python3 "$rustc_tests/diagnostics.py" "$json" >"$work/all.err" || exit 1
  printf '%s\n' "$@" >"$work/files"
  for file in "$@"; do
    $wanted "$file" "${once[@]}" || failed=1
    python3 "$rustc_tests/diagnostics.py" --file "$file" --show-as "$(basename "$file")" "${once[@]}" "$json" \
      >"$work/compiler.err" || exit 1
    if ! diff -u --label "$want" --label compiler "$work/want.err" "$work/compiler.err"; then
      problem "$(realpath -m --relative-to="$rustc_tests/.." "$file"): the compiler's errors differ from $want"
      failed=1
    fi
  done
  if unexpected="$(cut -d: -f1 "$work/all.err" | sort -u | grep -vxF -f "$work/files")"; then
    problem "unexpected compiler errors in: $unexpected"; failed=1
  fi
  [ $failed = 0 ] && echo "$suite: $(wc -l <"$work/all.err") errors in $# file$([ $# = 1 ] || echo s): the compiler agrees with $want"
}
