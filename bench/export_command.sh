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
"$(dirname "$0")/time_command.sh" "$runs" "$quorva" --export "$song" --pdf "$out/sheet.pdf" "$@"
