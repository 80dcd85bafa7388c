#!/usr/bin/env bash
# Set-up, build and run every test (headless), then say where the time went.
# With SANITIZE=1 the build is clang's with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-sanitize/ (scripts/build.sh), and its run
# leaves out the tables that check only geometry and focus, which the sanitizers
# do not change (CMakeLists.txt, TORVEL_SANITIZE_SKIP); the plain run has them.
# JOBS=N runs N compilers and N tests at once (default: as many tests as the
# machine has cores).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/timing.sh
dir=build
if [ "${SANITIZE:-0}" = "1" ]; then
  dir=build-sanitize
  # Every check stays on; a finding names two frames of where its memory was
  # taken and given back, and new memory is not filled with a pattern first:
  # the tests take a quarter less time. For the whole story, run the failing
  # test again with ASAN_OPTIONS=detect_leaks=0.
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:malloc_context_size=2:max_malloc_fill_size=0}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
fi
export QT_QPA_PLATFORM=offscreen
timed "build in $dir" bash scripts/build.sh
# The tests are dealt into many ctest entries (CMakeLists.txt); run as many at
# once as the machine has cores.
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
rm -rf "$dir/test-times"
status=0
timed "tests in $dir" ctest --test-dir "$dir" --output-on-failure -j "$jobs" || status=$?
bash scripts/test_times.sh "$dir"
exit $status
