#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) into
# build/fuzz and runs each for a bounded time:
#
#   bash scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]      (default 60 s, every target)
#
# Seeds are the test fixtures and the kept regressions; each target's working corpus stays
# in build/fuzz/corpus/<target> from one run to the next. An input that crashes, leaks, runs
# over one second or breaks an invariant is saved under build/fuzz/artifacts/<target>/ and
# fails the run: fix it and keep the input in tests/fuzz-regressions/<target>/.
# logs/<target>.outcomes counts how the corpus's inputs end (the summary's "outcomes" is the
# number of different ones). QUORVEL_FUZZ_JOBS targets run at once (default 4); QUORVEL_FUZZ_BUILD is the build folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
jobs="${QUORVEL_FUZZ_JOBS:-4}"
build="${QUORVEL_FUZZ_BUILD:-$root/build/fuzz}"

bash "$root/scripts/install-deps.sh" fuzz
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DQUORVEL_FUZZ=ON -DQUORVEL_TESTS=OFF \
  -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="-O2 -g" >/dev/null
cmake --build "$build" --target fuzz_all ${QUORVEL_JOBS:+-j "$QUORVEL_JOBS"}

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for bin in "$build"/fuzz/fuzz_*; do targets+=("${bin##*/fuzz_}"); done
fi

# Seeds: every fixture of the tests and examples (for the wire target: the wire buffers
# of the macro targets' calls on them), and the target's kept regressions.
fixtures() {
  find "$root/tests/expand" -name input.rs 2>/dev/null
  find "$root/tests/platform" -path '*/corpus/*.rs' 2>/dev/null
  find "$root/examples" -name '*.rs' 2>/dev/null
}
seed_files() {
  local target="$1"
  if [ "$target" = wire ]; then
    find "$build/seeds/wire-buffers" -type f
  else
    fixtures
  fi
  find "$root/tests/fuzz-regressions/$target" -type f ! -name '*.outcome' 2>/dev/null
}
wire_buffers() {
  local dir="$build/seeds/wire-buffers" fixture_dir="$build/seeds/fixtures" n=0
  rm -rf "$dir" "$fixture_dir"
  mkdir -p "$dir" "$fixture_dir"
  while IFS= read -r f; do
    n=$((n + 1))
    cp "$f" "$fixture_dir/$n-$(basename "$f")"
  done < <(fixtures)
  for bin in "$build"/fuzz/fuzz_*; do
    [ "$bin" = "$build/fuzz/fuzz_wire" ] && continue
    QUORVEL_FUZZ_WIRE_OUT="$dir" "$bin" -runs=0 "$fixture_dir" >/dev/null 2>&1 || true
  done
}

run_target() {
  local target="$1"
  local bin="$build/fuzz/fuzz_$target"
  local seeds="$build/seeds/$target" corpus="$build/corpus/$target"
  local artifacts="$build/artifacts/$target" log="$build/logs/$target.log"
  rm -rf "$seeds"
  mkdir -p "$seeds" "$corpus" "$artifacts" "$build/logs"
  local n=0
  while IFS= read -r f; do
    n=$((n + 1))
    cp "$f" "$seeds/$n-$(basename "$f")"
  done < <(seed_files "$target")
  local dict=()
  [ -f "$root/fuzz/dict/$target.dict" ] && dict=(-dict="$root/fuzz/dict/$target.dict")
  [ -f "$root/fuzz/dict/rust.dict" ] && [ "$target" != wire ] && dict=(-dict="$root/fuzz/dict/rust.dict")
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=1 \
    "$bin" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "${dict[@]}" "$corpus" "$seeds" >"$log" 2>&1
}

# Replays the corpus and counts how its inputs end (output, compile errors by message,
# panics by message): how deep the target reaches. Written to logs/<target>.outcomes.
outcomes() {
  local target="$1"
  QUORVEL_FUZZ_OUTCOMES=1 "$build/fuzz/fuzz_$target" -runs=0 "$build/corpus/$target" 2>&1 |
    sed -n 's/^outcome: //p' | cut -c1-160 | sort | uniq -c | sort -rn >"$build/logs/$target.outcomes"
}

summary() {
  local target="$1" status="$2" log="$build/logs/$1.log"
  local execs cov ft
  execs="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)"
  cov="$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)"
  ft="$(grep -o 'ft: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)"
  local result="nothing found"
  if [ "$status" != 0 ]; then
    result="FOUND: $(grep -m1 -E 'ERROR: |fuzz invariant broken|runtime error' "$log" || echo "exit $status")"
    result="$result; input in $(ls -t "$build/artifacts/$target" | head -1)"
  fi
  local kinds
  kinds="$(wc -l <"$build/logs/$target.outcomes")"
  printf '%-22s execs %-10s cov %-6s ft %-7s outcomes %-5s %s\n' "$target" "${execs:-?}" \
    "${cov:-?}" "${ft:-?}" "$kinds" "$result"
}

case " ${targets[*]} " in *" wire "*) wire_buffers ;; esac
echo "fuzzing ${#targets[@]} targets, $seconds s each, $jobs at once"
declare -A pids
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_target "$target" &
  pids[$target]=$!
done
failed=0
results=()
for target in "${targets[@]}"; do
  status=0
  wait "${pids[$target]}" || status=$?
  [ "$status" = 0 ] || failed=1
  outcomes "$target"
  results+=("$(summary "$target" "$status")")
done
printf '%s\n' "${results[@]}"
echo "logs and outcome counts in $build/logs"
[ "$failed" = 0 ] || echo "keep each found input in tests/fuzz-regressions/<target>/"
exit "$failed"
