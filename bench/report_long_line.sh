#!/usr/bin/env bash
# `quorva --report --json` of a song whose panes are one long line each (a
# file without line ends), at a length and at four times that length: the
# time must grow with the line, not with its square. Prints the wall-clock
# and CPU (user + system) times of each and the ratio of the CPU times.
#
#   bench/report_long_line.sh [build/quorva [BYTES]]
set -euo pipefail
quorva=${1:-build/quorva}
bytes=${2:-1000000}
work=$(mktemp -d /tmp/quorva-long-line-XXXXXX)
trap 'rm -rf "$work"' EXIT
python3 - "$work" "$bytes" <<'PY'
import sys
work, n = sys.argv[1], int(sys.argv[2])
def song(size):
    original = ("every flower in the evening hour, " * (size // 34 + 1))[:size]
    parody = ("sparkle, sparkle, coffee cup, " * (size // 30 + 1))[:size]
    return "<ORIGINAL>\n%s\n</ORIGINAL>\n<PARODY>\n%s\n</PARODY>\n" % (original, parody)
open(work + "/line.txt", "w").write(song(n))
open(work + "/line4.txt", "w").write(song(4 * n))
PY
seconds() { /usr/bin/time -f '%e %U %S' "$quorva" --report --json "$1" 2>&1 >/dev/null | tail -1; }
one=$(seconds "$work/line.txt")
four=$(seconds "$work/line4.txt")
python3 - "$bytes" "$one" "$four" <<'PY'
import sys
n = int(sys.argv[1])
one, four = ([float(x) for x in arg.split()] for arg in sys.argv[2:4])
cpu = lambda t: t[1] + t[2]
print("a line of %d bytes %.2f s (cpu %.2f s), of %d bytes %.2f s (cpu %.2f s), cpu ratio %.2f"
      % (n, one[0], cpu(one), 4 * n, four[0], cpu(four), cpu(four) / cpu(one)))
PY
