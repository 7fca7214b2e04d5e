#!/usr/bin/env bash
# Installs the Debian packages Orlyn needs: "run" for the program, "test" for
# building and running the tests.
set -euo pipefail
what=${1:-run}

build_pkgs=(cmake g++ ninja-build pkg-config qt6-base-dev libicu-dev libbenchmark-dev libmecab-dev mecab-ipadic-utf8 libcld2-dev qt6-speech-dev qt6-declarative-dev unicode-data python3 ca-certificates zlib1g-dev dict-freedict-jpn-eng dict-freedict-fra-eng dict-freedict-pol-eng dict-wn)
run_pkgs=(qt6-qpa-plugins dbus qt6-speech-speechd-plugin speech-dispatcher)
test_pkgs=(dbus-daemon xvfb xauth trayer qt6-qpa-plugins)
# The tray program talks to the X server for its windows.
build_pkgs+=(libxcb1-dev)

pkgs=("${build_pkgs[@]}")
case "$what" in
  run) pkgs+=("${run_pkgs[@]}") ;;
  test) pkgs+=("${test_pkgs[@]}") ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
