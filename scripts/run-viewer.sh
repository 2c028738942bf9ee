#!/usr/bin/env bash
# Builds the viewer alone and starts it on the current display.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh

cmake -S . -B build/viewer -DCMAKE_BUILD_TYPE=Release -DVARNOK_TESTS=OFF -DVARNOK_BENCHMARKS=OFF \
  >/dev/null
cmake --build build/viewer -j "$(nproc)" --target varnok
exec build/viewer/viewer/varnok
