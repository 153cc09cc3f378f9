#!/usr/bin/env bash
# Runs COMMAND N times with its output thrown away and prints the median and
# the slowest wall-clock time, and the median CPU time (user + system) of the
# process. The whole-process benchmarks (rhymes_command.sh, ...) call it.
#
#   bench/time_command.sh N COMMAND [ARGS...]
set -euo pipefail
runs=$1
shift
times=()
for _ in $(seq "$runs"); do
  times+=("$( { /usr/bin/time -f '%e %U %S' "$@" >/dev/null; } 2>&1 | tail -1)")
done
printf '%s\n' "${times[@]}" | python3 -c '
import statistics, sys
rows = [list(map(float, line.split())) for line in sys.stdin if line.strip()]
wall = sorted(r[0] for r in rows)
cpu = sorted(r[1] + r[2] for r in rows)
print("runs %d: wall median %.0f ms, slowest %.0f ms; cpu median %.0f ms" %
      (len(rows), 1000 * statistics.median(wall), 1000 * wall[-1], 1000 * statistics.median(cpu)))
'
