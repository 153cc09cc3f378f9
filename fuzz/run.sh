#!/usr/bin/env bash
# Builds the fuzzing harnesses with clang and runs each on its seed corpus.
#   fuzz/run.sh            every harness for 30 s (what ./test.sh does)
#   fuzz/run.sh 600        every harness for 10 minutes
#   fuzz/run.sh 600 lyrics one harness
#   FUZZ_RUNS=2000000 fuzz/run.sh 600   stop each at 10 minutes or 2 million runs
# The editor and styled text harnesses need an X display: without one, run
# it as xvfb-run -a fuzz/run.sh ... (./test.sh does).
# New inputs that raise coverage are kept in build-fuzz/corpus/<name>, not in
# the committed seeds; a crash leaves its input in build-fuzz/crashes/.
# The harnesses' own standard output and error are closed (-close_fd_mask=3):
# the word lists' diagnostics would flood the log. libFuzzer's and the
# sanitizers' reports still reach build-fuzz/<name>.log.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
only=${2:-}
runs=${FUZZ_RUNS:+-runs=$FUZZ_RUNS}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVA_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)"
mkdir -p build-fuzz/crashes
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
failed=0
for harness in build-fuzz/fuzz/fuzz_*; do
  name=${harness##*/fuzz_}
  [ -n "$only" ] && [ "$name" != "$only" ] && continue
  work=build-fuzz/corpus/$name
  mkdir -p "$work"
  echo "== $name ($seconds s)"
  if ! "$harness" -max_total_time="$seconds" $runs -print_final_stats=1 -close_fd_mask=3 -artifact_prefix=build-fuzz/crashes/"$name"- \
        "$work" "fuzz/corpus/$name" 2>build-fuzz/"$name".log; then
    tail -40 build-fuzz/"$name".log; failed=$((failed + 1))
  else
    grep -E 'stat::number_of_executed_units' build-fuzz/"$name".log || true
  fi
done
echo "fuzz: $failed harness(es) failed"
[ "$failed" -eq 0 ]
