# Sourced by the scripts: runs a step and says how long it took, in wall time
# and in the CPU time (user + system) of everything it started, so that a run on
# a busy machine can still be compared with another.
#
#   timed "what" command args...

torvel_cpu_seconds() {
  # The second line of `times`: the user and system time of finished children.
  times | awk 'NR == 2 { t = 0; for (i = 1; i <= 2; i++) { split($i, p, "m"); t += p[1] * 60 + p[2] } printf "%.0f", t }'
}

timed() {
  local what="$1"
  shift
  local start=$SECONDS cpu_start
  cpu_start=$(torvel_cpu_seconds)
  local status=0
  "$@" || status=$?
  local cpu_end
  cpu_end=$(torvel_cpu_seconds)
  echo "== ${what}: $((SECONDS - start)) s wall, $((cpu_end - cpu_start)) s CPU" >&2
  return $status
}
