#!/usr/bin/env bash
# Whole-process time of `quorva --rhymes WORD --json`: runs it N times and
# prints the median and the slowest wall-clock time, and the median CPU time
# (user + system) of the process.
#
#   bench/rhymes_command.sh [build/quorva [WORD [N]]]
set -euo pipefail
quorva=${1:-build/quorva}
word=${2:-cat}
runs=${3:-21}
"$(dirname "$0")/time_command.sh" "$runs" "$quorva" --rhymes "$word" --json
