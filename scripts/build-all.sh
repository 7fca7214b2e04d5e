#!/usr/bin/env bash
# Builds the program and its data side by side: the data steps read only
# packages, never the build. Their output follows the build's, and each
# phase's duration is appended to the file named by ORLYN_PHASES, if set.
set -euo pipefail
cd "$(dirname "$0")/.."
data_log=$(mktemp)
trap 'rm -f "$data_log"' EXIT
start=$(date +%s)
( set +e; ./scripts/build-data.sh > "$data_log" 2>&1; echo $? > "$data_log.rc"; date +%s > "$data_log.end" ) &
data_pid=$!
build_rc=0
./scripts/build.sh || build_rc=$?
build_end=$(date +%s)
wait "$data_pid" || true
cat "$data_log"
data_rc=$(cat "$data_log.rc")
data_end=$(cat "$data_log.end")
rm -f "$data_log.rc" "$data_log.end"
if [ -n "${ORLYN_PHASES:-}" ]; then
  echo "build $((build_end - start))s" >> "$ORLYN_PHASES"
  echo "data $((data_end - start))s" >> "$ORLYN_PHASES"
fi
[ "$build_rc" -eq 0 ] || { echo "build failed" >&2; exit "$build_rc"; }
[ "$data_rc" -eq 0 ] || { echo "data build failed" >&2; exit "$data_rc"; }
