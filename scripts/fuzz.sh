#!/usr/bin/env bash
# Builds the libFuzzer targets with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang) and runs each for the given number of
# seconds (default 60), starting from the seeds in fuzz/corpus/. What a run
# finds is kept in build/fuzz/corpus/ and build/fuzz/crashes/, never in the
# repository. With --seeds, rewrites the seeds from the built-in texts first.
# Installs what is missing (as root).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--seeds" ]; then
    shift
    /usr/bin/python3 fuzz/make_seeds.py
fi
seconds=${1:-60}

bash scripts/install-packages.sh clang libclang-rt-14-dev cmake ninja-build qt6-base-dev

dir=build/fuzz
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELIMORA_FUZZ=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ > /dev/null
cmake --build "$dir" -j2 --target velimora_fuzz

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for target in storeformat assembly catalogue pictureblock numbers; do
    work="$dir/corpus/$target"
    mkdir -p "$work" "$dir/crashes/$target"
    echo "=== fuzz_$target for ${seconds}s"
    if ! "$dir/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
        -dict=fuzz/markers.dict -artifact_prefix="$dir/crashes/$target/" -print_final_stats=1 \
        "$work" "fuzz/corpus/$target" 2> "$dir/fuzz_$target.log"; then
        status=1
        tail -n 40 "$dir/fuzz_$target.log"
    fi
    grep -E '^stat::number_of_executed_units|^Done' "$dir/fuzz_$target.log" || true
done
exit $status
