#!/usr/bin/env bash
# Sets up, builds and runs every test. Tests that need a display or a desktop
# service start it themselves. The last line says where the time went.
set -euo pipefail
cd "$(dirname "$0")/.."
phases=$(mktemp)
trap 'rm -f "$phases"' EXIT
export ORLYN_PHASES=$phases
t0=$(date +%s)
./scripts/install-deps.sh build
t1=$(date +%s)
echo "set-up $((t1 - t0))s" > "$phases"
# What only the tests run (browsers, a desktop's services) is installed
# while the build compiles: the package manager mostly waits on the network
# and the disk.
test_log=$(mktemp)
trap 'rm -f "$phases" "$test_log"' EXIT
( ./scripts/install-deps.sh test > "$test_log" 2>&1; echo $? > "$test_log.rc"; date +%s > "$test_log.end" ) &
test_setup=$!
build_rc=0
./scripts/build-all.sh || build_rc=$?
wait "$test_setup" || true
cat "$test_log"
setup_rc=$(cat "$test_log.rc")
echo "tests' set-up $(($(cat "$test_log.end") - t1))s" >> "$phases"
rm -f "$test_log.rc" "$test_log.end"
[ "$build_rc" -eq 0 ] || exit "$build_rc"
[ "$setup_rc" -eq 0 ] || { echo "the tests' packages could not be installed" >&2; exit "$setup_rc"; }
t2=$(date +%s)
cd build
rc=0
ctest --output-on-failure --parallel "$(nproc)" || rc=$?
t3=$(date +%s)
echo "tests $((t3 - t2))s" >> "$phases"
echo "phases: $(paste -sd ' ' "$phases") (the tests' set-up, build and data side by side), total $((t3 - t0))s"
exit "$rc"
