#!/usr/bin/env bash
# `quorva --report` of one long stanza against the same lines in stanzas of
# four: the rhyme-scheme marking must not grow faster than the lines. Makes
# both songs (LINES lines of original and of parody, no blank line in the
# first; a blank line after every four lines in the second), runs the report
# of each once and prints the wall-clock and CPU (user + system) times and
# the ratio of the CPU times.
#
#   bench/report_stanza.sh [build/quorva [LINES]]
set -euo pipefail
quorva=${1:-build/quorva}
lines=${2:-100000}
work=$(mktemp -d /tmp/quorva-stanza-XXXXXX)
trap 'rm -rf "$work"' EXIT
python3 - "$work" "$lines" <<'PY'
import sys
work, n = sys.argv[1], int(sys.argv[2])
original = ["Twinkle, twinkle, little star,", "How I wonder what you are!",
            "Up above the world so high,", "Like a diamond in the sky."]
parody = ["Sparkle, sparkle, coffee cup,", "Only you can wake me up!",
          "Up above the kitchen sink,", "Like a dark and magic drink."]
def song(every):
    def pane(lines):
        out = []
        for i in range(n):
            out.append(lines[i % 4])
            if every and i % every == every - 1: out.append("")
        return "\n".join(out)
    return "<ORIGINAL>\n%s\n</ORIGINAL>\n<PARODY>\n%s\n</PARODY>\n" % (pane(original), pane(parody))
open(work + "/one-stanza.txt", "w").write(song(0))
open(work + "/four-line-stanzas.txt", "w").write(song(4))
PY
seconds() { /usr/bin/time -f '%e %U %S' "$quorva" --report "$1" 2>&1 >/dev/null | tail -1; }
one=$(seconds "$work/one-stanza.txt")
four=$(seconds "$work/four-line-stanzas.txt")
python3 - "$lines" "$one" "$four" <<'PY'
import sys
lines = sys.argv[1]
one, four = ([float(x) for x in arg.split()] for arg in sys.argv[2:4])
cpu = lambda t: t[1] + t[2]
print("%s lines: one stanza %.2f s (cpu %.2f s), four-line stanzas %.2f s (cpu %.2f s), cpu ratio %.2f"
      % (lines, one[0], cpu(one), four[0], cpu(four), cpu(one) / cpu(four)))
PY
