#!/usr/bin/env bash
# Whole-process time of `quorva --export SONG --pdf OUT`: runs it N times and
# prints the median and the slowest wall-clock time, and the median CPU time
# (user + system) of the process. Extra arguments after N go to quorva
# (--side-by-side, --syllable-counts).
#
#   bench/export_command.sh [build/quorva [SONG [N [ARGS...]]]]
set -euo pipefail
quorva=${1:-build/quorva}
song=${2:-examples/twinkle-coffee-cup.txt}
runs=${3:-21}
shift $(( $# < 3 ? $# : 3 ))
out=$(mktemp -d /tmp/quorva-export-bench-XXXXXX)
trap 'rm -rf "$out"' EXIT
times=()
for _ in $(seq "$runs"); do
  times+=("$( { /usr/bin/time -f '%e %U %S' "$quorva" --export "$song" --pdf "$out/sheet.pdf" "$@"; } 2>&1 | tail -1)")
done
printf '%s\n' "${times[@]}" | python3 -c '
import statistics, sys
rows = [list(map(float, line.split())) for line in sys.stdin if line.strip()]
wall = sorted(r[0] for r in rows)
cpu = sorted(r[1] + r[2] for r in rows)
print("runs %d: wall median %.0f ms, slowest %.0f ms; cpu median %.0f ms" %
      (len(rows), 1000 * statistics.median(wall), 1000 * wall[-1], 1000 * statistics.median(cpu)))
'
