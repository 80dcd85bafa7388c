#!/usr/bin/env bash
# Where the time of the last test run went (scripts/test.sh prints it at the end):
# each ctest entry's time, then the slowest tests and suites by GoogleTest's own
# measure (each entry writes its report to <build>/test-times/).
#
#   scripts/test_times.sh [build folder, default build] [how many, default 12]
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
count="${2:-12}"
log="$dir/Testing/Temporary/LastTest.log"
[ -f "$log" ] || { echo "No test run in $dir yet." >&2; exit 0; }

echo "-- ctest entries, slowest first (seconds):"
awk '/^[0-9]+\/[0-9]+ Testing: / { name = $3 } /^Test time = / { printf "%8.1f  %s\n", $4, name }' "$log" |
  sort -rn | awk -v n="$count" '{ total += $1; if (NR <= n) print } END { printf "%8.1f  all %d entries\n", total, NR }'

shopt -s nullglob
reports=("$dir"/test-times/*.xml)
[ ${#reports[@]} -gt 0 ] || exit 0
# One line per test that ran: seconds, suite, name.
tests=$(grep -ho '<testcase [^>]*result="completed"[^>]*' "${reports[@]}" |
  sed -E 's/.* name="([^"]*)".* time="([^"]*)".* classname="([^"]*)".*/\2 \3 \1/')
echo "-- tests, slowest first (seconds):"
echo "$tests" | sort -rn | awk -v n="$count" 'NR <= n' | awk '{ printf "%8.2f  %s.%s\n", $1, $2, $3 }'
echo "-- suites, slowest first (seconds, tests):"
echo "$tests" | awk '{ n = split($2, p, "/"); suite = (n > 1 ? p[2] : p[1]); t[suite] += $1; c[suite]++ }
  END { for (s in t) printf "%8.1f %5d  %s\n", t[s], c[s], s }' | sort -rn | awk -v n="$count" 'NR <= n'
