#!/usr/bin/env bash
# Checks of the sources that review easily misses:
#  - every C++ file is formatted as .clang-format says;
#  - includes go downward only: platform/ includes neither src/ nor host/, and src/ does
#    not include host/;
#  - the core's sources compile as one translation unit (see below).
# Prints each finding and exits 1 when there is one.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
command -v clang-format >/dev/null || { echo "check-source: clang-format is not installed"; exit 1; }

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cc' '*.h')
else
  mapfile -t files < <(find bench fuzz host platform src tests -name '*.cc' -o -name '*.h')
fi

failed=0
unformatted=()
for f in "${files[@]}"; do
  [ -f "$f" ] || continue  # deleted in the work tree
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
done
if [ ${#unformatted[@]} -gt 0 ]; then
  failed=1
  for f in "${unformatted[@]}"; do
    echo "$f: not formatted as .clang-format says (clang-format -i $f):"
    clang-format "$f" | diff -u --label "$f" --label formatted "$f" - | head -20
  done
fi

# The include lines of the files of LAYER that name one of the FOLDERS.
# usage: upward LAYER FOLDER...
upward() {
  local layer="$1"
  shift
  local pattern
  pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($(IFS='|'; echo "$*"))/"
  grep -EnH "$pattern" $(printf '%s\n' "${files[@]}" | grep "^$layer/") 2>/dev/null |
    sed "s|\$|   <- an upward include: $layer/ includes no file of $(IFS=,; echo "$*")|"
}
includes="$(upward platform src host; upward src host)"
if [ -n "$includes" ]; then
  failed=1
  echo "$includes"
fi

# The plug-in crate's build compiles the core's sources (host/rust/build.rs: platform/, src/,
# host/abi/) several to one translation unit, so no two of them may declare the same name at
# namespace scope, internal ones (`namespace { ... }`, `static`) included. All of them
# compiled as one unit must therefore pass the compiler's checks.
cxx="${CXX:-c++}"
if command -v "$cxx" >/dev/null; then
  unit="$(mktemp --suffix=.cc)"
  find -L platform src host/abi -name '*.cc' | sort | sed "s|.*|#include \"$root/&\"|" >"$unit"
  if ! errors="$("$cxx" -std=c++20 -fsyntax-only -I"$root" "$unit" 2>&1)"; then
    failed=1
    echo "check-source: the core's sources do not compile as one unit, as the plug-in's build"
    echo "compiles them; rename what two of them declare alike:"
    echo "$errors" | grep -E 'error|previously' | head -20
  fi
  rm -f "$unit"
fi

if [ $failed = 0 ]; then
  echo "check-source: ${#files[@]} files formatted, includes go downward, the core compiles as one unit"
fi
exit $failed
