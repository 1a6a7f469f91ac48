#!/usr/bin/env bash
# Configures and builds one variant: release (default; Ninja) or sanitize
# (AddressSanitizer and UndefinedBehaviorSanitizer; CMake's default Makefile
# generator, so that both generators keep building the project); everything,
# or only the targets named after the variant.
set -euo pipefail
cd "$(dirname "$0")/.."

variant=${1:-release}
shift || true
case "$variant" in
    release) generator=Ninja; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
    sanitize) generator="Unix Makefiles"; flags=(-DCMAKE_BUILD_TYPE=Debug -DVELIMORA_SANITIZE=ON) ;;
    *) echo "usage: $0 [release|sanitize] [target ...]" >&2; exit 2 ;;
esac

dir="build/$variant"
# A folder configured with another generator cannot be reused.
if [ -f "$dir/CMakeCache.txt" ] && ! grep -qx "CMAKE_GENERATOR:INTERNAL=$generator" "$dir/CMakeCache.txt"; then
    rm -rf "$dir"
fi
cmake -S . -B "$dir" -G "$generator" "${flags[@]}" > /dev/null
targets=()
for target in "$@"; do
    targets+=(--target "$target")
done
cmake --build "$dir" -j2 "${targets[@]}"
