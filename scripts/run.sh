#!/usr/bin/env bash
# Sets up, builds and starts Orlyn.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh run
./scripts/build-all.sh
exec ./build/bin/orlyn "$@"
