#!/usr/bin/env bash
# Builds the program and its data side by side: the data steps read only
# packages, never the build. The data's packages are installed first on the
# data's side, then the package parts named as arguments (install-deps.sh's
# names), which install while the data builds; the package manager mostly waits
# on the network and the disk, so none of it holds up the compile. The output
# follows the build's, and each phase's duration is appended to the file named
# by ORLYN_PHASES, if set.
set -euo pipefail
cd "$(dirname "$0")/.."
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
start=$(date +%s)
(
  set +e
  ./scripts/install-deps.sh data > "$logs/data" 2>&1
  rc=$?
  ( rc=0; for part in "$@"; do ./scripts/install-deps.sh "$part" || { rc=$?; break; }; done
    echo $rc > "$logs/parts.rc"; date +%s > "$logs/parts.end" ) > "$logs/parts" 2>&1 &
  [ "$rc" -ne 0 ] || { ./scripts/build-data.sh >> "$logs/data" 2>&1; rc=$?; }
  echo "$rc" > "$logs/data.rc"
  date +%s > "$logs/data.end"
  wait
) &
data_pid=$!
build_rc=0
./scripts/build.sh || build_rc=$?
build_end=$(date +%s)
wait "$data_pid" || true
cat "$logs/data" "$logs/parts"
data_rc=$(cat "$logs/data.rc")
parts_rc=$(cat "$logs/parts.rc")
if [ -n "${ORLYN_PHASES:-}" ]; then
  echo "build $((build_end - start))s" >> "$ORLYN_PHASES"
  echo "data $(($(cat "$logs/data.end") - start))s" >> "$ORLYN_PHASES"
  [ $# -eq 0 ] || echo "$* packages $(($(cat "$logs/parts.end") - start))s" >> "$ORLYN_PHASES"
fi
[ "$build_rc" -eq 0 ] || { echo "build failed" >&2; exit "$build_rc"; }
[ "$data_rc" -eq 0 ] || { echo "data build failed" >&2; exit "$data_rc"; }
[ "$parts_rc" -eq 0 ] || { echo "the packages of $* could not be installed" >&2; exit "$parts_rc"; }
