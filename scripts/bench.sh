#!/usr/bin/env bash
# Builds the release build's benchmarks and runs the launch benchmark, whose figures end with
# the event loop's. It compares with feh showing the same picture, and installs Debian's feh
# package when it is missing.
#
#   bash scripts/bench.sh [rounds]
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh bench

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DVARNOK_WERROR=ON >/dev/null
cmake --build build/release -j "$(nproc)" --target launch_bench runtime_bench
exec build/release/bench/launch_bench "$@"
