#!/usr/bin/env bash
# Sets up, builds and runs every test. Tests that need a display or a desktop
# service start it themselves.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh test
./scripts/build.sh
./scripts/build-data.sh
cd build
ctest --output-on-failure --parallel "$(nproc)"
