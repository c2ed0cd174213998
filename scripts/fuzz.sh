#!/usr/bin/env bash
# Builds the loaders' libFuzzer targets with clang (build-fuzz/) and runs all three side by side
# for the given number of seconds each (default 60), seeded from assets/ and the saved
# regressions. Fails when any finds a crash, a hang or an unbounded allocation; the input it
# wrote is then under build-fuzz/artifacts/<target>/. Corpora grow in build-fuzz/corpus/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake -S . -B build-fuzz -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNEBRIX_FUZZ=ON -DNEBRIX_TESTS=OFF -DNEBRIX_BENCH=OFF
cmake --build build-fuzz -j "$(nproc)" --target nebrix_fuzzers

declare -A seeds=([image]=assets/grafx [wav]=assets/sounds [font]=assets/fonts)
pids=()
for target in image wav font; do
    corpus=build-fuzz/corpus/$target
    artifacts=build-fuzz/artifacts/$target/
    mkdir -p "$corpus" "$artifacts"
    # Read-only seed folders after the corpus: the saved regressions, when there are any.
    extra=()
    if [ -d "tests/fuzz/regressions/$target" ]; then
        extra=("tests/fuzz/regressions/$target")
    fi
    # Seeds are copied flat: libFuzzer reads a corpus folder one level deep.
    find "${seeds[$target]}" -type f ! -name '*.txt' -exec cp -t "$corpus" {} +
    # A leak in a system library is not ours to fix; crashes, hangs and huge allocations are.
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "build-fuzz/bin/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=1024 -malloc_limit_mb=512 -print_final_stats=1 \
        -artifact_prefix="$artifacts" "$corpus" "${extra[@]}" \
        >"build-fuzz/$target.log" 2>&1 &
    pids+=($!)
done

status=0
for i in "${!pids[@]}"; do
    target=$(echo image wav font | cut -d' ' -f$((i + 1)))
    if wait "${pids[$i]}"; then
        echo "fuzz $target: $(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' \
            "build-fuzz/$target.log" || true)"
    else
        status=1
        echo "fuzz $target FAILED; log build-fuzz/$target.log, input in build-fuzz/artifacts/$target/"
        tail -n 40 "build-fuzz/$target.log"
    fi
done
exit $status
