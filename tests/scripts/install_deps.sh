#!/usr/bin/env bash
# scripts/install-deps.sh: what it reports missing, and how it installs without root.
# Every case runs with a PATH of stand-in commands, so nothing is installed for real.
set -u
root="$(cd "$(dirname "$0")/../.." && pwd)"
script="$root/scripts/install-deps.sh"
bash="$(command -v bash)"
work="$(mktemp -d)"
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
pass=0
fail=0

expect() {  # expect NAME WANT_STATUS STATUS FILE PATTERN...: every pattern is a line of FILE
  local name="$1" want="$2" got="$3" file="$4" ok=1
  shift 4
  [ "$got" = "$want" ] || { echo "FAIL $name: exit status $got, expected $want"; ok=0; }
  local p
  for p in "$@"; do
    grep -Fxq -- "$p" "$file" || { echo "FAIL $name: no line '$p' in:"; sed 's/^/    /' "$file"; ok=0; }
  done
  if [ $ok = 1 ]; then pass=$((pass + 1)); else fail=$((fail + 1)); fi
}

# Runs the script with only the stand-ins in bin/ on PATH, as the user `nobody` when this
# runs as root (so that it takes the path of an ordinary user).
run_as_user() {
  local status=0
  if [ "$EUID" = 0 ]; then
    setpriv --reuid=65534 --regid=65534 --clear-groups env PATH="$work/bin" "$bash" "$script" "$@" \
      >"$work/out" 2>&1 </dev/null || status=$?
  else
    env PATH="$work/bin" "$bash" "$script" "$@" >"$work/out" 2>&1 </dev/null || status=$?
  fi
  echo "$status"
}

mkdir -p "$work/bin"
: >"$work/log"
chmod 666 "$work/log"
printf '#!%s\necho "apt-get $*" >>%s\n' "$bash" "$work/log" >"$work/bin/apt-get"
printf '#!%s\necho "sudo $*" >>%s\n[ "$1" = -n ] && shift\nexec "$@"\n' "$bash" "$work/log" >"$work/bin/sudo"
ln -s "$(command -v env)" "$work/bin/env"
chmod 755 "$work/bin"/*

# Nothing of the example's tools on PATH: they are named, and installed through sudo.
status="$(run_as_user example)"
expect "sudo install" 0 "$status" "$work/out" "install-deps: missing for example:" \
  "  g++ (a C++20 compiler)" "  cmake (the C++ build)" "  ninja-build (the C++ build)" \
  "install-deps: installing with sudo"
expect "sudo commands" 0 "$status" "$work/log" "sudo -n apt-get update -qq" \
  "apt-get install -y -qq g++ cmake ninja-build"

# --check names what is missing and installs nothing.
: >"$work/log"
status="$(run_as_user --check example fuzz)"
expect "check" 1 "$status" "$work/out" "  clang (the fuzz targets)" "  cmake (the C++ build)"
[ ! -s "$work/log" ] || { echo "FAIL check: it ran $(cat "$work/log")"; fail=$((fail + 1)); }

# Without sudo an ordinary user is told the command to run as root.
rm "$work/bin/sudo"
status="$(run_as_user example)"
expect "no sudo" 1 "$status" "$work/out" \
  "install-deps: installing needs root; run as root: apt-get update && apt-get install -y -qq g++ cmake ninja-build"

# Without apt-get the packages are named for another package manager.
rm "$work/bin/apt-get"
status="$(run_as_user example)"
expect "no apt-get" 1 "$status" "$work/out" \
  "install-deps: apt-get is not available; install these packages (or what your system calls them) with its package manager: g++ cmake ninja-build"

# The Rust toolchain does not come from apt.
status="$(run_as_user crate)"
expect "no cargo" 1 "$status" "$work/out" \
  "install-deps: missing from the Rust toolchain: cargo rustc; install it with rustup (https://rustup.rs), then run this again"

status=0
"$bash" "$script" everything >"$work/out" 2>&1 || status=$?
expect "unknown command" 2 "$status" "$work/out" \
  "usage: bash scripts/install-deps.sh [--check] example|crate|tests|fuzz|tables..."

echo "install-deps: $pass passed, $fail failed"
[ $fail = 0 ]
