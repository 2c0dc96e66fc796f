#!/usr/bin/env bash
# Builds Stellvoro 2, lays out the program folder build/Stellvoro/ and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/dipendenze.sh
# Configure only a new build folder: the build step configures again by itself when a
# CMake file has changed.
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DSTELLVORO_TESTS=OFF -DSTELLVORO_BENCH=OFF >/dev/null
fi
cmake --build build --target stellvoro -j"$(nproc)"
exec build/Stellvoro/stellvoro "$@"
