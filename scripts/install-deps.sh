#!/usr/bin/env bash
# Installs, from Debian's packages, what one of the project's commands needs:
#
#   bash scripts/install-deps.sh example   the expander and the example (scripts/example.sh)
#   bash scripts/install-deps.sh crate     the plug-in crate alone (cargo build in host/rust)
#   bash scripts/install-deps.sh tests     the test build and every test (scripts/test.sh)
#   bash scripts/install-deps.sh fuzz      the fuzz targets (scripts/fuzz.sh)
#   bash scripts/install-deps.sh tables    regenerating the Unicode tables
#
# Several names may be given. It first says what is missing, then installs it with apt-get,
# through sudo when not run as root; where it cannot, it says what to run. With --check it
# only says what is missing (status 1 when something is). The Rust toolchain (cargo, rustc,
# rustfmt) is not installed here: it is reported when missing.
set -euo pipefail

usage() {
  echo "usage: bash scripts/install-deps.sh [--check] example|crate|tests|fuzz|tables..." >&2
  exit 2
}

check_only=0
groups=()
for arg in "$@"; do
  case "$arg" in
    --check) check_only=1 ;;
    example | crate | tests | fuzz | tables) groups+=("$arg") ;;
    *) usage ;;
  esac
done
[ ${#groups[@]} -gt 0 ] || usage

packages=()   # Debian packages to install
reasons=()    # one line per package: what it is for
toolchain=()  # what rustup (not apt) provides

need() {  # need PACKAGE REASON: adds the package once
  local p
  for p in "${packages[@]+"${packages[@]}"}"; do [ "$p" = "$1" ] && return 0; done
  packages+=("$1")
  reasons+=("  $1 ($2)")
}
have() { command -v "$1" >/dev/null 2>&1; }
has_any() {  # has_any GLOB: some file matches
  local f
  for f in $1; do [ -e "$f" ] && return 0; done
  return 1
}
cxx() { have g++ || have c++ || need g++ "a C++20 compiler"; }
cmake_ninja() {
  have cmake || need cmake "the C++ build"
  have ninja || need ninja-build "the C++ build"
}
rust() {
  local tool
  for tool in "$@"; do have "$tool" || toolchain+=("$tool"); done
}

for group in "${groups[@]}"; do
  case "$group" in
    crate)
      cxx
      rust cargo rustc
      ;;
    example)
      cxx
      cmake_ninja
      ;;
    tests)
      cxx
      cmake_ninja
      [ -f /usr/include/gtest/gtest.h ] || need libgtest-dev "the unit tests"
      [ -f /usr/include/gmock/gmock.h ] || need libgmock-dev "the unit tests"
      [ -f /usr/include/benchmark/benchmark.h ] || need libbenchmark-dev "the benchmarks"
      have python3 || need python3 "the compiler tests"
      have clang-format || need clang-format "the source checks"
      have node || need nodejs "running the generated web loader script; the Unicode table tests"
      rust cargo rustc
      ;;
    fuzz)
      cmake_ninja
      have clang++ || need clang "the fuzz targets"
      has_any "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" ||
        need libclang-rt-dev "libFuzzer"
      ;;
    tables)
      have python3 || need python3 "the table generator"
      [ -f /usr/share/unicode/DerivedCoreProperties.txt ] || need unicode-data "the Unicode data"
      ;;
  esac
done

if [ ${#toolchain[@]} -gt 0 ]; then
  echo "install-deps: missing from the Rust toolchain: ${toolchain[*]}; install it with rustup" \
    "(https://rustup.rs), then run this again" >&2
  exit 1
fi
[ ${#packages[@]} -eq 0 ] && exit 0

echo "install-deps: missing for ${groups[*]}:" >&2
printf '%s\n' "${reasons[@]}" >&2
[ "$check_only" = 0 ] || exit 1

command=(apt-get install -y -qq "${packages[@]}")
if ! have apt-get; then
  echo "install-deps: apt-get is not available; install these packages (or what your system" \
    "calls them) with its package manager: ${packages[*]}" >&2
  exit 1
fi
sudo=()
if [ "$EUID" != 0 ]; then
  if ! have sudo; then
    echo "install-deps: installing needs root; run as root: apt-get update && ${command[*]}" >&2
    exit 1
  fi
  sudo=(sudo)
  # Without a terminal sudo must not wait for a password that nobody can type.
  [ -t 0 ] || sudo=(sudo -n)
  echo "install-deps: installing with sudo" >&2
fi
export DEBIAN_FRONTEND=noninteractive
if ! "${sudo[@]}" apt-get update -qq || ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive "${command[@]}"; then
  echo "install-deps: installing failed; run by hand: ${sudo[*]} apt-get update && ${sudo[*]} ${command[*]}" >&2
  exit 1
fi
