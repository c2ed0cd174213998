#!/usr/bin/env bash
# Installs what is missing, builds the game alone (no tests or benchmarks, so neither
# GoogleTest nor Google Benchmark is needed) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
nebrix_install_missing "${NEBRIX_PLAY_PACKAGES[@]}"

cmake -S . -B build-play -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNEBRIX_TESTS=OFF -DNEBRIX_BENCH=OFF
cmake --build build-play --target nebrix -j "$(nproc)"
exec build-play/bin/nebrix
