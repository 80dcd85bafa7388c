#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, address and undefined-behaviour
# sanitizers) in build-fuzz/ and runs each for a set time.
#
#   scripts/fuzz.sh [seconds per target, default 60] [target ...]
#
# Each target starts from its seed corpus in tests/data/fuzz/<target>/ and keeps
# what it learns in build-fuzz/corpus/<target>/. A crash, hang or failed check is
# written to build-fuzz/findings/<target>/; copy it into tests/data/fuzz/<target>/
# once it is mended, and the ordinary tests replay it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
# Every target the build defines (CMakeLists.txt, TORVEL_FUZZ).
all=(parameter_file_point parameter_file_comma graph_command_file user_engine_list company_file picture number_text
     cam_lift_file cam_card flow_file file_tools)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all[@]}")

command -v clang++ >/dev/null || { echo "clang++ is needed: apt-get install clang" >&2; exit 1; }
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DTORVEL_FUZZ=ON -DTORVEL_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"${JOBS:-4}" --target "${targets[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
status=0
for t in "${targets[@]}"; do
  corpus="build-fuzz/corpus/$t"
  findings="build-fuzz/findings/$t"
  mkdir -p "$corpus" "$findings"
  echo "== $t: ${seconds} s"
  if ! "build-fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "tests/data/fuzz/$t" \
      > "build-fuzz/fuzz_$t.log" 2>&1; then
    echo "   FINDING: see build-fuzz/fuzz_$t.log and $findings/"
    status=1
  else
    grep -E '^stat::number_of_executed_units' "build-fuzz/fuzz_$t.log" | sed 's/^/   /' || true
  fi
done
exit $status
