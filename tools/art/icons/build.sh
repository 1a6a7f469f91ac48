#!/usr/bin/env bash
# Regenerates the toolbar pictures, the application icon and the Pythagorean
# square illustration from the sources in this folder.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
python=/usr/bin/python3

for tool in rsvg-convert "$python"; do
    command -v "$tool" >/dev/null || { echo "build.sh: $tool is missing (see packages.txt)" >&2; exit 1; }
done

mkdir -p "$here/build"
cd "$here/py"
"$python" -B build_all.py "$@"
