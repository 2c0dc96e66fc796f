#!/usr/bin/env bash
# Builds Stellvoro 2, lays out the program folder build/Stellvoro/ and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/dipendenze.sh
cmake -S . -B build -DSTELLVORO_TESTS=OFF -DSTELLVORO_BENCH=OFF >/dev/null
cmake --build build --target stellvoro -j"$(nproc)"
exec build/Stellvoro/stellvoro "$@"
