#!/usr/bin/env bash
# Quorva as a user gets it: installed into a prefix, or unpacked from its
# Debian package, and started from another working folder on the current X
# display (ctest runs under xvfb-run). Each start must show the window with
# the example song's title, the tool bar logo (the images were found) and the
# song's first line divided into syllables; the word lists must load.
#   installed.sh prefix <build folder> <source folder>
#     cmake --install into a scratch prefix; the files of the layout; the
#     command-line basics and the printing modes; a start from the prefix; a start that finds the
#     data only through $XDG_DATA_DIRS; a start without any data.
#   installed.sh deb <build folder> <source folder>
#     cpack -G DEB into <build folder>/packaging-test; the package's file list
#     (dpkg -c) and dependencies; lintian errors. Needs no display.
#   installed.sh deb-run <build folder> <source folder>
#     that package's files unpacked with dpkg -x and started from there.
set -uo pipefail
mode=$1
build=$(cd "$2" && pwd)
source=$(cd "$3" && pwd)
work=$(mktemp -d /tmp/quorva-installed-XXXXXX)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "installed: $*"; exit 1; }
song=$work/song.txt
cp "$source/examples/twinkle-coffee-cup.txt" "$song"
mkdir -p "$work/elsewhere" "$work/config"
version=$(sed -n 's/^project(Quorva VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")

# expect_files ROOT FILE...: each file is present under ROOT.
expect_files() {
  local root=$1; shift
  for f in "$@"; do [ -e "$root/$f" ] || fail "$f is missing under $root"; done
}
layout=(bin/quorva share/quorva/data/cmudict.0.7a share/quorva/data/websters.txt share/quorva/data/wordfreq.txt
        share/quorva/data/elastic.txt
        share/quorva/data/thesaurus.txt
        share/quorva/images/quorva_head_label.png share/quorva/images/quorva_icon_48.png
        share/quorva/doc/QUORVA_help.htm share/applications/quorva.desktop
        share/icons/hicolor/scalable/apps/quorva.svg share/icons/hicolor/48x48/apps/quorva.png
        share/icons/hicolor/256x256/apps/quorva.png share/man/man1/quorva.1.gz
        share/doc/quorva/copyright share/doc/quorva/changelog.gz)

# Pixels of one colour (RRGGBB) in a rectangle of a screenshot.
count() {
  local shot=$1 color=$2 geometry=$3
  convert "$shot" -crop "$geometry" +repage -format %c histogram:info:- |
    awk -v c="#$color" 'toupper($3) == c { n += $1 } END { print n + 0 }'
}

# start PROGRAM [VAR=VALUE...]: starts it from another working folder with the
# song; sets pid and window, stderr in $work/stderr.
start() {
  local program=$1; shift
  (cd "$work/elsewhere" && exec env LOCALAPPDATA="$work/config" "$@" "$program" "$song" >/dev/null 2>"$work/stderr") &
  pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" --name Quorva | head -1)
  [ -n "$window" ] || fail "no window from $program ($(cat "$work/stderr"))"
}
stop() { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; pid=; }

# The window of the started program shows the song, the logo and syllables.
check_window() {
  local what=$1 shot=$work/shot.xwd syl1=0 syl2=0 logo=0
  [ "$(xdotool getwindowname "$window")" = "Quorva $version - $song" ] ||
    fail "$what: title is '$(xdotool getwindowname "$window")'"
  for _ in $(seq 1 50); do
    xwd -silent -id "$window" > "$shot"
    # Under the menu bar's strip of 25 pixels.
    syl1=$(count "$shot" F5FFCD 480x18+10+149)
    syl2=$(count "$shot" FFCDF5 480x18+10+149)
    logo=$(count "$shot" 006D7F 252x82+1040+33)
    [ "$syl1" -gt 100 ] && [ "$syl2" -gt 100 ] && [ "$logo" -gt 1000 ] && break
    sleep 0.2
  done
  [ "$syl1" -gt 100 ] && [ "$syl2" -gt 100 ] || fail "$what: the first line is not divided ($syl1, $syl2 pixels)"
  [ "$logo" -gt 1000 ] || fail "$what: no tool bar logo ($logo pixels): images not found"
  ! grep -q "could not open\|no data folder" "$work/stderr" || fail "$what: $(cat "$work/stderr")"
  echo "ok: $what"
}

if [ "$mode" = prefix ]; then
  prefix=$work/prefix
  cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
  expect_files "$prefix" "${layout[@]}"
  ls "$prefix"/share/metainfo/*.metainfo.xml >/dev/null || fail "no AppStream data"
  desktop-file-validate "$prefix/share/applications/quorva.desktop" || fail "desktop-file-validate"
  appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml || fail "appstreamcli validate"
  # The program's licence is named; no address of a web home it does not have yet.
  grep -q "<project_license>MIT</project_license>" "$prefix"/share/metainfo/*.metainfo.xml ||
    fail "the AppStream data names no project licence"
  ! grep -q "example\.org\|<screenshot" "$prefix"/share/metainfo/*.metainfo.xml ||
    fail "the AppStream data names a placeholder address"
  grep -q "^License: Expat$" "$prefix/share/doc/quorva/copyright" || fail "the copyright file lacks the program's licence"
  # Outputs are read whole before grep looks at them: with pipefail, a grep -q
  # that stops at its match leaves the writer to die of SIGPIPE, a failure.
  zcat "$prefix/share/man/man1/quorva.1.gz" >"$work/man" && grep -q '^\.TH QUORVA 1 ' "$work/man" || fail "man page"

  # Command-line basics need no display.
  cd "$work/elsewhere"
  out=$(env -u DISPLAY "$prefix/bin/quorva" --version) || fail "--version failed"
  [ "$out" = "quorva $version" ] || fail "--version printed '$out'"
  out=$(env -u DISPLAY "$prefix/bin/quorva" --help) && grep -q "Usage" <<<"$out" || fail "--help"
  env -u DISPLAY "$prefix/bin/quorva" --no-such-option 2>"$work/err" >"$work/out"
  [ $? -eq 2 ] && [ ! -s "$work/out" ] && grep -q "Usage: quorva" "$work/err" || fail "unknown option"
  echo "ok: --version, --help, unknown option"

  # The printing modes find the word lists as the window does: every word
  # of the example song is known, nothing goes to stderr.
  env -u DISPLAY XDG_DATA_DIRS=/nonexistent "$prefix/bin/quorva" --report "$song" >"$work/out" 2>"$work/err" ||
    fail "--report failed: $(cat "$work/err")"
  [ ! -s "$work/err" ] || fail "--report printed on stderr: $(cat "$work/err")"
  grep -q "^Summary: 12 line pairs, 12 fit" "$work/out" || fail "--report: no summary ($(tail -1 "$work/out"))"
  ! grep -q "unknown in" "$work/out" || fail "--report: words unknown: $(grep -m1 "unknown in" "$work/out")"
  env -u DISPLAY XDG_DATA_DIRS=/nonexistent "$prefix/bin/quorva" --rhymes star >"$work/out" 2>"$work/err" &&
    grep -q "car" "$work/out" || fail "--rhymes: $(cat "$work/err")"
  echo "ok: --report and --rhymes with the installed word lists"

  start "$prefix/bin/quorva" XDG_DATA_DIRS=/nonexistent
  check_window "run from the prefix"
  stop

  # A file named on the command line that does not exist: an alert names
  # it, then the window opens on a new document of that name.
  (cd "$work/elsewhere" && exec env LOCALAPPDATA="$work/config" "$prefix/bin/quorva" new-song.txt >/dev/null 2>&1) &
  pid=$!
  alert=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" | head -1)
  [ -n "$alert" ] || fail "missing file: no alert"
  [ "$(xdotool getwindowname "$alert")" != "Quorva $version - new-song.txt" ] || fail "missing file: no alert first"
  xdotool windowfocus --sync "$alert" key Return
  window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" --name "^Quorva $version - new-song.txt\$" | head -1)
  [ -n "$window" ] || fail "missing file: no window named after it"
  [ ! -e "$work/elsewhere/new-song.txt" ] || fail "missing file: created before saving"
  stop
  echo "ok: missing file, alert and a new document of its name"

  # A copy of the program far from its share folder finds the data only
  # through $XDG_DATA_DIRS, in the second of its folders.
  mkdir -p "$work/loose/bin"
  cp "$prefix/bin/quorva" "$work/loose/bin/"
  start "$work/loose/bin/quorva" XDG_DATA_DIRS="$work/none:$prefix/share"
  check_window "data found through XDG_DATA_DIRS"
  stop

  # No data anywhere: a clear message, and the window still opens.
  start "$work/loose/bin/quorva" XDG_DATA_DIRS="$work/none"
  [ "$(xdotool getwindowname "$window")" = "Quorva $version - $song" ] || fail "no data: no window"
  grep -q "no data folder of Quorva found" "$work/stderr" || fail "no data: no message ($(cat "$work/stderr"))"
  kill -0 "$pid" || fail "no data: the program ended"
  stop
  env -u DISPLAY XDG_DATA_DIRS="$work/none" "$work/loose/bin/quorva" --report "$song" >"$work/out" 2>"$work/err"
  [ $? -eq 1 ] && [ ! -s "$work/out" ] && [ "$(wc -l <"$work/err")" -eq 1 ] &&
    grep -q "no word lists found" "$work/err" || fail "--report without data: $(cat "$work/err")"
  echo "ok: no data folder, message and window; --report says so and exits 1"
elif [ "$mode" = deb ]; then
  rm -rf "$build/packaging-test"
  cpack -G DEB -B "$build/packaging-test" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
  deb=$(ls "$build"/packaging-test/quorva_"$version"_*.deb) || fail "no quorva_${version}_<arch>.deb"
  listing=$(dpkg -c "$deb" | awk '{print $6}' | sed 's|^\./usr/||')
  for f in "${layout[@]}"; do grep -qx "$f" <<<"$listing" || fail "the package lacks usr/$f"; done
  grep -q "^share/metainfo/.*\.metainfo\.xml$" <<<"$listing" || fail "the package lacks its AppStream data"
  depends=$(dpkg-deb -f "$deb" Depends)
  grep -q "libfltk1.3" <<<"$depends" || fail "Depends lacks FLTK: $depends"
  grep -q "timgm6mb-soundfont" <<<"$depends" || fail "Depends lacks the sound font: $depends"
  recommends=$(dpkg-deb -f "$deb" Recommends)
  grep -q "fluid-soundfont-gm" <<<"$recommends" || fail "Recommends lacks the fuller sound font: $recommends"
  echo "ok: $(basename "$deb"): $(wc -l <<<"$listing") entries; Depends: $depends"
  if command -v lintian >/dev/null; then
    lintian --no-cfg --fail-on error "$deb" 2>/dev/null || fail "lintian reports errors"
    echo "ok: lintian reports no errors"
  fi
elif [ "$mode" = deb-run ]; then
  deb=$(ls "$build"/packaging-test/quorva_"$version"_*.deb) || fail "no package: run the packaging_deb test first"
  dpkg -x "$deb" "$work/root" || fail "dpkg -x"
  start "$work/root/usr/bin/quorva" XDG_DATA_DIRS=/nonexistent
  check_window "unpacked package"
  stop
else
  fail "unknown mode $mode"
fi
