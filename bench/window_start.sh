#!/usr/bin/env bash
# Whole-process start of the window: runs `quorva SONG` N times under a
# virtual display of its own, each with fresh settings, and prints the median
# and the slowest time from the command to the mapped window, and to the word
# lists being in (the line --trace prints then; a program that reads them
# before showing the window prints none, and its lists are in at the window).
#
#   bench/window_start.sh [build/quorva [SONG [N]]]
# QUORVA_BENCH_DISPLAY=:NN uses that display instead of a server of its own.
set -euo pipefail
quorva=$(realpath "${1:-build/quorva}")
song=$(realpath "${2:-$(dirname "$0")/../examples/twinkle-coffee-cup.txt}")
runs=${3:-11}
work=$(mktemp -d)
# On a shared machine another server may take the number this one chose at
# the same moment: a display that does not answer is started again.
xvfb=""
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 5); do
  # A display of one's own that is known to stay up: QUORVA_BENCH_DISPLAY=:NN
  [ -n "${QUORVA_BENCH_DISPLAY:-}" ] && { export DISPLAY=$QUORVA_BENCH_DISPLAY; break; }
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 1600x1000x24 3>"$work/display" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  export DISPLAY=:$(cat "$work/display")
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null || true
done

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
for _ in $(seq "$runs"); do
  rm -rf "$work/settings" && mkdir "$work/settings"
  start=$(now_ms)
  LOCALAPPDATA="$work/settings" QUORVA_TRACE=1 "$quorva" "$song" >"$work/out" 2>"$work/err" &
  pid=$!
  until xdotool search --onlyvisible --class quorva >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "quorva ended before its window showed: $(cat "$work/err")" >&2; exit 1; }
    sleep 0.002
  done
  window=$(( $(now_ms) - start ))
  ready=$window
  for _ in $(seq 500); do
    line=$(grep -m1 '^word lists ready' "$work/out" || true)
    [ -n "$line" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
    # a program without the line: its lists were in when the window showed
    [ $(( $(now_ms) - start )) -gt 3000 ] && break
  done
  if [ -n "${line:-}" ]; then
    # "word lists ready at T ms (realtime)": the clock's time of that moment
    at=$(sed -n 's/.*at \([0-9]*\) ms.*/\1/p' <<<"$line")
    ready=$(( at - start ))
  fi
  echo "$window $ready" >>"$work/times"
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
  line=""
done
python3 - "$work/times" <<'PY'
import statistics, sys
rows = [list(map(int, l.split())) for l in open(sys.argv[1]) if l.strip()]
w = sorted(r[0] for r in rows); r = sorted(r[1] for r in rows)
print("runs %d: window mapped median %.0f ms, slowest %d ms; word lists in median %.0f ms, slowest %d ms" %
      (len(rows), statistics.median(w), w[-1], statistics.median(r), r[-1]))
PY
