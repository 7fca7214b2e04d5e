#!/usr/bin/env bash
# Configures and builds Orlyn into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
# Line tables are enough for backtraces and the sanitizers' reports, and
# writing full debug information costs a third of each file's compile time.
# A whole build compiles each target's files in batches (see CMakeLists.txt).
# clang compiles the project in half the processor time GCC takes: with the
# headers precompiled it also keeps the instantiated Qt templates, which GCC
# instantiates again in every file, and it precompiles them for the
# sanitizers' copies too. A build folder keeps the compiler it was made with.
compiler=()
if [ ! -f build/CMakeCache.txt ] && command -v clang++-14 >/dev/null; then
  compiler=(-DCMAKE_CXX_COMPILER=clang++-14)
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
  -DORLYN_UNITY=ON "${compiler[@]}"
cmake --build build --parallel
# The test command builds the benchmarks itself, while its tests run.
[ -n "${ORLYN_BENCHMARKS_LATER:-}" ] || cmake --build build --parallel --target benchmarks
