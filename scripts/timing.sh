# Sourced by the scripts: runs a step and says how long it took, in wall time
# and in the CPU time (user + system) of everything it started, so that a run on
# a busy machine can still be compared with another.
#
#   timed "what" command args...

# Sets TORVEL_CPU to the user and system seconds of the finished children of
# this shell: the second line of `times`, which must run in this shell itself
# (a subshell counts only its own children).
torvel_cpu_now() {
  local file
  file=$(mktemp)
  times > "$file"
  TORVEL_CPU=$(awk 'NR == 2 { t = 0; for (i = 1; i <= 2; i++) { split($i, p, "m"); t += p[1] * 60 + p[2] }
                printf "%.0f\n", t }' "$file")
  rm -f "$file"
}

timed() {
  local what="$1"
  shift
  local start=$SECONDS cpu_start status=0
  torvel_cpu_now
  cpu_start=$TORVEL_CPU
  "$@" || status=$?
  torvel_cpu_now
  echo "== ${what}: $((SECONDS - start)) s wall, $((TORVEL_CPU - cpu_start)) s CPU" >&2
  return $status
}
