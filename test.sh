#!/usr/bin/env bash
# Installs what is missing, builds the plain and the sanitizer variants and
# runs every test of both; widget tests run on a virtual X display.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
jobs=$(nproc)

build_and_test() {
  local dir=$1; shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  xvfb-run -a -s "-screen 0 1600x1000x24 -noreset" ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

build_and_test build -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Every fuzzing harness runs briefly on its corpus, so none of them rots.
xvfb-run -a -s "-screen 0 1600x1000x24" fuzz/run.sh "${QUORVA_FUZZ_SECONDS:-30}"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
  build_and_test build-asan -DCMAKE_BUILD_TYPE=Debug -DQUORVA_SANITIZE=ON -DQUORVA_BENCH=OFF
