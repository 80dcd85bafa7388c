#!/usr/bin/env bash
# Set-up, configure and build; arguments name targets (default: everything).
#
# Plain: build/ with the system's compiler (GCC): the program, the tests and the
# benchmarks. With SANITIZE=1: build-sanitize/ with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer: the program and the tests, and from the same
# objects the fuzz targets (scripts/fuzz.sh runs them). So every landing is built
# by both compilers. JOBS=N runs N compilers at once (default: ninja's own).
#
# The test builds carry little debug information: it is most of the compile and
# link time and a failing test is rebuilt by hand with full -g when needed.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${SANITIZE:-0}" = "1" ]; then
  bash scripts/setup.sh clang libclang-rt-dev
  dir=build-sanitize
  flags=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1"
         -DTORVEL_FUZZ=ON -DTORVEL_BENCH=OFF)
  # A folder configured before with another compiler is configured afresh.
  if [ -f "$dir/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' "$dir/CMakeCache.txt"; then
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
  fi
else
  bash scripts/setup.sh
  dir=build
  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g0")
fi
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
args=()
[ -z "${JOBS:-}" ] || args+=(-j "$JOBS")
for t in "$@"; do args+=(--target "$t"); done
cmake --build "$dir" "${args[@]}"
