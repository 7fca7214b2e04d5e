#!/usr/bin/env bash
# Configures and builds Orlyn into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
# Line tables are enough for backtraces and the sanitizers' reports, and
# writing full debug information costs a third of each file's compile time.
# A whole build compiles each target's files in batches (see CMakeLists.txt).
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
  -DORLYN_UNITY=ON
cmake --build build --parallel
