#!/usr/bin/env bash
# A whole editing session on the sanitizer build of the program, driven with
# xdotool on the current X display: open a song, type, select and type over
# the selection, undo, look up rhymes and replace a word with one, undo,
# redo and undo again, save with Ctrl+S, exit; then open the saved file
# again and exit. The program must end normally both times, and
# AddressSanitizer, LeakSanitizer and UBSan must report nothing (only the
# leaks of X and font libraries listed in tests/lsan.supp are suppressed).
#   session.sh <program> <source folder>
set -uo pipefail
program=$1
source=$2
work=$(mktemp -d /tmp/quorva-session-XXXXXX)
trap '[ -n "${QUORVA_SESSION_KEEP:-}" ] || rm -rf "$work"' EXIT
log=$work/sanitizers.log
export LOCALAPPDATA=$work
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:log_path=$work/asan
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:log_path=$work/ubsan
export LSAN_OPTIONS=suppressions=$source/tests/lsan.supp:print_suppressions=0

fail() { echo "session: $*"; cat "$work"/asan* "$work"/ubsan* 2>/dev/null | head -80; exit 1; }

song=$work/song.txt
printf '<ORIGINAL>\nall you need is love\nhappy birthday to you\n</ORIGINAL>\n<PARODY>\nall you knead is dough\n</PARODY>\n' > "$song"

pid=
window=
start() {
  "$program" "$song" >/dev/null 2>>"$log" &
  pid=$!
  window=$(timeout 120 xdotool search --sync --onlyvisible --pid "$pid" --name Quorva | head -1)
  [ -n "$window" ] || fail "no window"
  sleep 1
}
settle() { sleep 0.5; }
# The places clicked are the window's at 1300x800 counted from the top of the
# tool bar; the strip kept for the menu bar above it is added.
top=$(sed -n 's/.*kMenuBarHeight = \([0-9]*\);.*/\1/p' "$source/window/model/WindowLayout.h")
[ -n "$top" ] || fail "no menu bar height in window/model/WindowLayout.h"
click() { xdotool mousemove --sync --window "$window" "$1" "$(($2 + top))" click 1; settle; }
keys() { xdotool windowfocus --sync "$window"; xdotool key --delay 60 "$@"; settle; }
type_text() { xdotool windowfocus --sync "$window"; xdotool type --delay 40 "$1"; settle; }
title() { xdotool getwindowname "$window"; }
# Waits up to 10 s for the title to read $1: under the sanitizers, on a busy
# machine, the program may take longer than a settle to get there.
title_is() { for _ in $(seq 1 100); do [ "$(title)" = "$1" ] && return 0; sleep 0.1; done; return 1; }
finish() {
  # Exit button of the tool bar; the program must end by itself, normally.
  click 425 56
  for _ in $(seq 1 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then kill -9 "$pid"; fail "the program did not end at Exit"; fi
  wait "$pid"; local status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# --- first run: edit and save
start
title_is "Quorva 2.0.1 - $song" || fail "title after open: $(title)"
click 900 132                 # end of the parody line
type_text " oh"
keys shift+Home               # select the whole line, type over it, undo
type_text "bread"
keys ctrl+z
click 180 132                 # after "love" in the original
click 1070 110                # Get Rhymes, upper panel
click 1030 214                # the first one-syllable rhyme, under the section title
click 1186 110                # Replace
title_is "Quorva 2.0.1 - $song*" || fail "title after replacing: $(title)"
click 180 132                 # back in the original: undo the insertion
keys ctrl+z                   # of the rhyme and the deletion of the word
keys ctrl+z
keys ctrl+y ctrl+shift+z      # redo both with the very nodes, and undo
keys ctrl+z ctrl+z            # them again
click 900 132
type_text " yeah"
title_is "Quorva 2.0.1 - $song*" || fail "title after editing: $(title)"
keys ctrl+s                   # Save by key
title_is "Quorva 2.0.1 - $song" || fail "title after saving: $(title)"
finish
# Typing over the selection is one undo step, so one undo gives the line
# back; the two undos in the original took back the rhyme.
expected='<ORIGINAL>
all you need is love
happy birthday to you
</ORIGINAL>
<PARODY>
all you knead is dough oh yeah
</PARODY>'
[ "$(cat "$song")" = "$expected" ] || fail "the saved file is not as edited: $(cat "$song")"

# --- second run: open the saved file again, then exit
start
title_is "Quorva 2.0.1 - $song" || fail "title after reopening: $(title)"
finish

# Anything the sanitizers wrote is a failure.
if compgen -G "$work/asan*" >/dev/null || compgen -G "$work/ubsan*" >/dev/null; then fail "sanitizer reports"; fi
if grep -qE 'runtime error|AddressSanitizer|LeakSanitizer' "$log"; then fail "sanitizer output: $(head -40 "$log")"; fi
echo "session: two runs ended normally; no sanitizer reports"
