#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a normal build and once more
# with AddressSanitizer and UndefinedBehaviorSanitizer, then a minute of fuzzing for each file
# loader. A Release build is compiled as well; these three builds treat warnings as errors.
# Headless: no display or sound needed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
nebrix_install_missing "${NEBRIX_PLAY_PACKAGES[@]}" "${NEBRIX_TEST_PACKAGES[@]}"

jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNEBRIX_WERROR=ON
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")

# The optimiser's warnings differ with its level: the fully optimised build must compile without
# any too. Built only; the tests above ran the same code.
cmake -S . -B build-release-check -DCMAKE_BUILD_TYPE=Release -DNEBRIX_WERROR=ON
cmake --build build-release-check -j "$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DNEBRIX_SANITIZE=ON -DNEBRIX_BENCH=OFF \
    -DNEBRIX_WERROR=ON
cmake --build build-sanitize -j "$jobs"
(cd build-sanitize && ctest --output-on-failure -j "$jobs")

scripts/fuzz.sh 60
