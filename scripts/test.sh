#!/usr/bin/env bash
# Builds everything three times, with GCC, with GCC under AddressSanitizer and
# UndefinedBehaviorSanitizer, and with Clang, warnings as errors in each, and runs every test in
# every build.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh tests

jobs=$(nproc)

build_and_test() {
  local folder=$1
  shift
  cmake -S . -B "$folder" -DVARNOK_WERROR=ON "$@"
  cmake --build "$folder" -j "$jobs"
  ctest --test-dir "$folder" --output-on-failure -j "$jobs"
}

build_and_test build/release -DCMAKE_BUILD_TYPE=Release
build_and_test build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVARNOK_SANITIZE=ON -DVARNOK_BENCHMARKS=OFF
build_and_test build/clang -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
  -DVARNOK_BENCHMARKS=OFF
