#!/usr/bin/env bash
# Builds everything (program, tests, benchmarks) and runs every test on Qt's offscreen platform.
#   ./test.sh [ctest options]                the build in build/
#   ./test.sh --sanitizers [ctest options]   the tests built with AddressSanitizer and
#                                            UndefinedBehaviorSanitizer, in build-sanitizers/
#                                            (no benchmarks: their timings would mean nothing)
set -euo pipefail
cd "$(dirname "$0")"
bash tools/dipendenze.sh
CARTELLA=build
OPZIONI=(-DSTELLVORO_TESTS=ON -DSTELLVORO_BENCH=ON)
if [ "${1:-}" = "--sanitizers" ]; then
  shift
  CARTELLA=build-sanitizers
  OPZIONI=(-DSTELLVORO_TESTS=ON -DSTELLVORO_BENCH=OFF -DSTELLVORO_SANITIZERS=ON)
fi
cmake -S . -B "$CARTELLA" "${OPZIONI[@]}" >/dev/null
cmake --build "$CARTELLA" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
cd "$CARTELLA"
ctest --output-on-failure -j"$(nproc)" "$@"
