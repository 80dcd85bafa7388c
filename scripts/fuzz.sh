#!/usr/bin/env bash
# Builds the fuzz targets and runs each for a set time, as many at once as the
# machine has cores (JOBS=N: N). They come from the sanitizer build in
# build-sanitize/ (scripts/build.sh with SANITIZE=1: clang, libFuzzer, address
# and undefined-behaviour sanitizers), the very objects the sanitizer tests run.
#
#   scripts/fuzz.sh [seconds per target, default 60] [target ...]
#
# Without named targets every target the build defines runs (CMakeLists.txt,
# TORVEL_FUZZ_TARGETS). Each starts from its seed corpus in tests/data/fuzz/<target>/
# and keeps what it learns in build-sanitize/fuzz/corpus/<target>/. A crash, hang
# or failed check is written to build-sanitize/fuzz/findings/<target>/ and fails
# the run; copy it into tests/data/fuzz/<target>/ once it is mended, and the
# ordinary tests replay it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
dir=build-sanitize
targets=("$@")
if [ ${#targets[@]} -gt 0 ]; then
  SANITIZE=1 bash scripts/build.sh "${targets[@]/#/fuzz_}"
else
  SANITIZE=1 bash scripts/build.sh torvel_fuzz_targets
  mapfile -t targets < "$dir/fuzz_targets.txt"
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

fuzz_one() {
  local t="$1"
  local corpus="$dir/fuzz/corpus/$t" findings="$dir/fuzz/findings/$t" log="$dir/fuzz/$t.log"
  mkdir -p "$corpus" "$findings"
  if "$dir/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "tests/data/fuzz/$t" > "$log" 2>&1; then
    echo "== $t: $(sed -n 's/^stat::number_of_executed_units: *//p' "$log") inputs in ${seconds} s"
  else
    echo "== $t: FINDING, see $log and $findings/"
    return 1
  fi
}

jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
status=0
running=0
for t in "${targets[@]}"; do
  [ -n "$t" ] || continue
  fuzz_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
exit $status
