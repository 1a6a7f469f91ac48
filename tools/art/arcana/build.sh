#!/bin/bash
# Regenerate resources/images/arcana.li: 22 major arcana pictures, 280x360 each.
# Needs the Debian packages listed in packages.txt.
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$HERE/../../.." && pwd)"
OUT="$ROOT/resources/images/arcana.li"
BUILD="$HERE/build"
PY=/usr/bin/python3
export PYTHONDONTWRITEBYTECODE=1

command -v rsvg-convert >/dev/null || { echo "rsvg-convert missing: install librsvg2-bin" >&2; exit 1; }
"$PY" -c 'import numpy, PIL, fontTools' 2>/dev/null || {
    echo "python3-numpy, python3-pil and python3-fonttools are needed (see packages.txt)" >&2; exit 1; }

rm -rf "$BUILD/svg" "$BUILD/png"
mkdir -p "$BUILD/svg" "$BUILD/png" "$(dirname "$OUT")"

"$PY" "$HERE/deck.py" "$BUILD/svg"

# render two at a time
ls "$BUILD/svg" | sed 's/\.svg$//' | xargs -P 2 -I{} \
    rsvg-convert -w 280 -h 360 -f png -o "$BUILD/png/{}.png" "$BUILD/svg/{}.svg"

"$PY" "$HERE/pack.py" "$BUILD/png" "$OUT" "$BUILD/contact.png"
