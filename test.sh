#!/usr/bin/env bash
# Builds everything (program, tests, benchmarks) and runs every test on Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/dipendenze.sh
cmake -S . -B build -DSTELLVORO_TESTS=ON -DSTELLVORO_BENCH=ON >/dev/null
cmake --build build -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j"$(nproc)" "$@"
