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
./scripts/build-all.sh tests
t2=$(date +%s)
cd build
rc=0
ctest --output-on-failure --parallel "$(nproc)" || rc=$?
t3=$(date +%s)
echo "tests $((t3 - t2))s" >> "$phases"
echo "phases: $(paste -sd ' ' "$phases") (the build beside the data and the packages), total $((t3 - t0))s"
exit "$rc"
