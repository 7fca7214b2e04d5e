#!/usr/bin/env bash
# Sets up, builds and runs every test. Tests that need a display or a desktop
# service start it themselves. The last line says where the time went.
set -euo pipefail
cd "$(dirname "$0")/.."
phases=$(mktemp)
trap 'rm -f "$phases"' EXIT
export ORLYN_PHASES=$phases
t0=$(date +%s)
./scripts/install-deps.sh compile
t1=$(date +%s)
echo "set-up $((t1 - t0))s" > "$phases"
# The data's and the tests' own packages (browsers, a desktop's services)
# install while the program compiles.
ORLYN_BENCHMARKS_LATER=1 ./scripts/build-all.sh tests
t2=$(date +%s)
# No test runs a benchmark: they compile beside the tests, at the idle
# priority, on the processors the tests leave free while they wait on the
# programs they drive.
benchlog=$(mktemp)
trap 'rm -f "$phases" "$benchlog"' EXIT
(
  brc=0
  chrt --idle 0 cmake --build build --target benchmarks > "$benchlog" 2>&1 || brc=$?
  echo "benchmarks $(($(date +%s) - t2))s" >> "$phases"
  exit "$brc"
) &
bench_pid=$!
# A packager builds with the system's compiler, GCC: the project must
# configure with it too (a target that reaches another folder's imported
# target configures under clang and fails under GCC). Its own folder, beside
# the tests; the whole GCC build of the program is checked by hand.
gcclog=$(mktemp)
gccdir=$(mktemp -d)
trap 'rm -rf "$phases" "$benchlog" "$gcclog" "$gccdir"' EXIT
(
  grc=0
  nice -n 10 cmake -S . -B "$gccdir" -G Ninja -DCMAKE_CXX_COMPILER=g++ > "$gcclog" 2>&1 || grc=$?
  echo "gcc-configure $(($(date +%s) - t2))s" >> "$phases"
  exit "$grc"
) &
gcc_pid=$!
rc=0
# Two slots a processor: a test takes two unless it keeps less than one
# processor busy (tests/CMakeLists.txt, orlyn_test_schedule).
(cd build && ctest --output-on-failure --parallel "$((2 * $(nproc)))") || rc=$?
t3=$(date +%s)
echo "tests $((t3 - t2))s" >> "$phases"
if ! wait "$bench_pid"; then
  cat "$benchlog"
  echo "the benchmarks did not build" >&2
  rc=1
fi
if ! wait "$gcc_pid"; then
  cat "$gcclog"
  echo "the project does not configure with GCC" >&2
  rc=1
fi
t3=$(date +%s)
echo "phases: $(paste -sd ' ' "$phases") (the build beside the data and the packages, the benchmarks beside the tests), total $((t3 - t0))s"
exit "$rc"
