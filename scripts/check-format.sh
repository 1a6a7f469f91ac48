#!/usr/bin/env bash
# Fails when a C++ file of the project strays from the committed
# .clang-format; with --fix, formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${files[@]}"
else
    clang-format --dry-run --Werror "${files[@]}"
    echo "clang-format: ${#files[@]} files keep the project's style"
fi
