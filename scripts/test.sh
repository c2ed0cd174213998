#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a normal build and once more
# with AddressSanitizer and UndefinedBehaviorSanitizer, then a minute of fuzzing for each file
# loader. Headless: no display or sound needed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
nebrix_install_missing "${NEBRIX_PLAY_PACKAGES[@]}" "${NEBRIX_TEST_PACKAGES[@]}"

jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNEBRIX_WERROR=ON
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DNEBRIX_SANITIZE=ON -DNEBRIX_BENCH=OFF \
    -DNEBRIX_WERROR=ON
cmake --build build-sanitize -j "$jobs"
(cd build-sanitize && ctest --output-on-failure -j "$jobs")

scripts/fuzz.sh 60
