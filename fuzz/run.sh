#!/usr/bin/env bash
# Builds the fuzzing harnesses with clang and runs each on its seed corpus,
# as many at once as there are cores (FUZZ_JOBS to change that).
#   fuzz/run.sh            every harness for 30 s
#   fuzz/run.sh 10         every harness for 10 s (what ./test.sh does)
#   fuzz/run.sh 600        every harness for 10 minutes
#   fuzz/run.sh 600 lyrics one harness
#   fuzz/run.sh 0          only build the harnesses
#   FUZZ_RUNS=2000000 fuzz/run.sh 600   stop each at 10 minutes or 2 million runs
#   FUZZ_BUILD=build-asan fuzz/run.sh 10 run the harnesses of a build made with
#                          -DQUORVA_FUZZ=ON elsewhere (./test.sh's sanitizer
#                          build, unoptimised), without building here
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
jobs=${FUZZ_JOBS:-$(nproc)}
runs=${FUZZ_RUNS:+-runs=$FUZZ_RUNS}
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
build=${FUZZ_BUILD:-build-fuzz}
if [ -z "${FUZZ_BUILD:-}" ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz "${launcher[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUORVA_FUZZ=ON -DQUORVA_TESTS=OFF -DQUORVA_BENCH=OFF >/dev/null
  cmake --build build-fuzz -j "$(nproc)"
fi
[ "$seconds" -gt 0 ] || exit 0
mkdir -p build-fuzz/crashes
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp

# run_one NAME: one harness; its verdict goes to build-fuzz/NAME.status.
run_one() {
  local name=$1 work=build-fuzz/corpus/$1
  mkdir -p "$work"
  if "$build"/fuzz/fuzz_"$name" -max_total_time="$seconds" $runs -print_final_stats=1 -close_fd_mask=3 \
       -artifact_prefix=build-fuzz/crashes/"$name"- "$work" "fuzz/corpus/$name" 2>build-fuzz/"$name".log; then
    echo ok > build-fuzz/"$name".status
  else
    echo failed > build-fuzz/"$name".status
  fi
}

names=()
for harness in "$build"/fuzz/fuzz_*; do
  name=${harness##*/fuzz_}
  [ -n "$only" ] && [ "$name" != "$only" ] && continue
  names+=("$name")
  rm -f build-fuzz/"$name".status
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  echo "== $name ($seconds s)"
  run_one "$name" &
done
wait

failed=0
for name in "${names[@]}"; do
  if [ "$(cat build-fuzz/"$name".status 2>/dev/null)" = ok ]; then
    echo "$name: $(grep -E 'stat::number_of_executed_units' build-fuzz/"$name".log || echo ok)"
  else
    echo "$name: FAILED"; tail -40 build-fuzz/"$name".log; failed=$((failed + 1))
  fi
done
echo "fuzz: $failed harness(es) failed"
[ "$failed" -eq 0 ]
