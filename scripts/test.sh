#!/usr/bin/env bash
# Set-up, build and run every test (headless). With SANITIZE=1 the build uses
# AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# The test builds carry little debug information: it is most of the compile and
# link time and a failing test is rebuilt by hand with full -g when needed.
dir=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g0")
if [ "${SANITIZE:-0}" = "1" ]; then
  dir=build-sanitize
  flags=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" -DTORVEL_SANITIZE=ON -DTORVEL_BENCH=OFF)
  export ASAN_OPTIONS=detect_leaks=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
export QT_QPA_PLATFORM=offscreen
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir"
# The tests are dealt into many ctest entries (CMakeLists.txt); run as many at
# once as the machine has cores.
jobs=$(nproc 2>/dev/null || echo 2)
ctest --test-dir "$dir" --output-on-failure -j "$jobs"
