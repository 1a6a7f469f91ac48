#!/usr/bin/env bash
# Installs what is missing, checks the C++ files' formatting, then builds and
# runs every test twice: once in a normal build (Ninja) and once under
# AddressSanitizer and UndefinedBehaviorSanitizer (Makefiles); then builds,
# checks, installs and removes the Debian package; last, runs each fuzz
# target for half a minute.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/check-format.sh

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"

for variant in release sanitize; do
    echo "=== $variant build"
    bash scripts/build.sh "$variant"
    echo "=== $variant tests"
    ctest --test-dir "build/$variant" --output-on-failure -j2
done

# The Debian package: built, checked by lintian, installed, run and removed.
echo "=== Debian package"
bash scripts/package.sh --install

# The parsers and calculations under libFuzzer, briefly (scripts/fuzz.sh 600
# for a long run).
echo "=== fuzzing"
bash scripts/fuzz.sh "${VELIMORA_FUZZ_SECONDS:-30}"
