#!/usr/bin/env bash
# Configures and builds one variant: release (default) or sanitize
# (AddressSanitizer and UndefinedBehaviorSanitizer); everything, or only the
# targets named after the variant.
set -euo pipefail
cd "$(dirname "$0")/.."

variant=${1:-release}
shift || true
case "$variant" in
    release) flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
    sanitize) flags=(-DCMAKE_BUILD_TYPE=Debug -DVELIMORA_SANITIZE=ON -DVELIMORA_BENCH=OFF) ;;
    *) echo "usage: $0 [release|sanitize] [target ...]" >&2; exit 2 ;;
esac

cmake -S . -B "build/$variant" -G Ninja "${flags[@]}" > /dev/null
targets=()
for target in "$@"; do
    targets+=(--target "$target")
done
cmake --build "build/$variant" -j2 "${targets[@]}"
