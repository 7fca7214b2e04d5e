#!/usr/bin/env bash
# Builds the data files the program reads into data/generated/ from Debian
# and npm packages. Each step under scripts/data/ skips work already done.
# The steps run side by side: one that reads another's output names it on a
# line "# after: <step> …" and starts once that step has succeeded. Each
# step's output is printed whole, in name order, when all have ended.
set -euo pipefail
cd "$(dirname "$0")/.."
export ORLYN_DATA_OUT="$PWD/data/generated"
export ORLYN_DATA_CACHE="$PWD/data/cache"
mkdir -p "$ORLYN_DATA_OUT" "$ORLYN_DATA_CACHE"
state=$(mktemp -d)
trap 'rm -rf "$state"' EXIT
shopt -s nullglob

steps=()
for step in scripts/data/[0-9]*; do
  [ -x "$step" ] && steps+=("$step")
done
# A step waiting on one that never runs would wait for ever.
for step in "${steps[@]}"; do
  for before in $(sed -n 's/^# after: //p' "$step"); do
    [ -x "scripts/data/$before" ] || { echo "data: ${step##*/} runs after $before, which is no step" >&2; exit 1; }
  done
done

run_step() {
  local step=$1 name=${1##*/} before rc=0
  for before in $(sed -n 's/^# after: //p' "$step"); do
    while [ ! -e "$state/$before.rc" ]; do sleep 0.2; done
    if [ "$(cat "$state/$before.rc")" != 0 ]; then
      echo "not run: $before failed" > "$state/$name.log"
      rc=1
      break
    fi
  done
  [ "$rc" -ne 0 ] || "$step" > "$state/$name.log" 2>&1 || rc=$?
  echo "$rc" > "$state/$name.rc.part"
  mv "$state/$name.rc.part" "$state/$name.rc"
}

for step in "${steps[@]}"; do
  run_step "$step" &
done
wait
failed=0
for step in "${steps[@]}"; do
  name=${step##*/}
  echo "data: $name"
  cat "$state/$name.log"
  [ "$(cat "$state/$name.rc")" = 0 ] || { echo "data: $name failed" >&2; failed=1; }
done
exit "$failed"
