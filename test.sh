#!/usr/bin/env bash
# Installs what is missing, builds the plain and the sanitizer variants and
# runs every test of both; widget tests run on virtual X displays. Every
# fuzzing harness also runs briefly on its corpus, so none of them rots.
# The sanitizer build is made with clang and carries the fuzzing harnesses
# too, so the code is compiled twice, not three times. To save time on a
# small machine, work that waits on nothing runs beside work that mostly
# waits on the display: the sanitizer build is compiled while the plain
# tests run, and the harnesses fuzz while the sanitizer tests run, both at
# low priority so the tests keep their pace. QUORVA_FUZZ_SECONDS sets each
# harness's time (6 s by default; fuzz/run.sh for long runs, see README).
# ccache is used when it is installed. Each step prints its start time.
# First of all, the sources must be laid out as .clang-format says.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
jobs=$(nproc)
seconds=${QUORVA_FUZZ_SECONDS:-6}
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT  # no background work outlives a failure

# build DIR OPTIONS...: configures (with Ninja for a new folder, when it is
# installed: it keeps both cores busier than make) and builds.
build() {
  local dir=$1; shift
  local generator=()
  [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null && generator=(-G Ninja)
  cmake -S . -B "$dir" "${generator[@]}" "${launcher[@]}" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}
# on_display CMD...: runs CMD on a virtual display of its own. Xvfb takes a
# free number and tells it through a pipe, so displays started at the same
# time never clash.
on_display() {
  local fifo server number status=0
  fifo=$(mktemp -u) && mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -noreset -nolisten tcp 3>"$fifo" 2>/dev/null &
  server=$!
  read -r number <"$fifo"
  rm -f "$fifo"
  DISPLAY=:$number "$@" || status=$?
  kill "$server" 2>/dev/null || true
  return "$status"
}
# The window tests take turns on a display, as they share its focus, pointer
# and clipboard, and spend much of their time waiting on it. The two longest
# of them (the window's cases in process, and the program driven by xdotool)
# run in two halves (gtest's shards), one after the other on a display of
# their own for each half, beside the others on a third, so the cores always
# have work.
run_tests() {
  local alone='^(window_tests|end_to_end_tests)$' shard pids=() failed=0
  for shard in 0 1; do
    GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=$shard on_display ctest --test-dir "$1" --output-on-failure -R "$alone" &
    pids+=($!)
  done
  on_display ctest --test-dir "$1" --output-on-failure -j "$jobs" -E "$alone" || failed=1
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  return "$failed"
}
# finish PID LOG: waits for background work; its log is shown when it failed.
finish() {
  if ! wait "$1"; then tail -60 "$2"; echo "test.sh: failed, see $2" >&2; exit 1; fi
}
step() { echo "== test.sh: $* ($(date +%T), ${SECONDS} s in)"; }
mkdir -p build-fuzz

# Both builds carry line tables only (-g1): enough for the stack traces of a
# failed test or a sanitizer's report, and a fifth less compiling than full
# debug information.
step "layout of the sources"
tools/check-format.sh
step "plain build"
build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DQUORVA_BENCH=ON
# A sanitizer build made by gcc (older versions of this script) starts again with clang.
grep -qs 'CMAKE_CXX_COMPILER:.*clang' build-asan/CMakeCache.txt || rm -rf build-asan
(
  renice -n 10 -p "$BASHPID" >/dev/null
  export CC=clang CXX=clang++
  build build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DQUORVA_SANITIZE=ON -DQUORVA_FUZZ=ON \
    -DQUORVA_BENCH=OFF
) >build-fuzz/sanitizer-build.log 2>&1 &
sanitizer_build=$!
step "plain tests, sanitizer build beside them"
run_tests build
finish "$sanitizer_build" build-fuzz/sanitizer-build.log

step "sanitizer tests, fuzzing beside them"
nice -n 10 env FUZZ_BUILD=build-asan xvfb-run -a -s "-screen 0 1600x1000x24" fuzz/run.sh "$seconds" \
  >build-fuzz/run.log 2>&1 &
fuzz_run=$!
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
  run_tests build-asan
finish "$fuzz_run" build-fuzz/run.log
sed -n '/^[a-z_]*: /p' build-fuzz/run.log
step "done"
