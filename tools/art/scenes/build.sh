#!/usr/bin/env bash
# Regenerates the window backgrounds and the interpretation frame:
#   resources/images/background.jpg         (nebula.py)
#   resources/images/frame.png, frame@2x.png (rope_frame.py)
#   resources/images/spread_background.png  (spread.svg + spread_finish.py)
# Needs the Debian packages listed in packages.txt.
#   build.sh            build all three
#   build.sh --preview  only a quick 960×540 nebula preview in build/
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
out="$root/resources/images"
py=/usr/bin/python3
mkdir -p "$here/build" "$out"
cd "$here"

if [[ "${1:-}" == "--preview" ]]; then
    "$py" nebula.py --preview build/nebula_preview.png
    echo "preview: $here/build/nebula_preview.png"
    exit 0
fi

"$py" nebula.py "$out/background.jpg"
"$py" rope_frame.py "$out/frame.png"
# Drawn at the proportions the spread window shows it in (953 × 571), then
# stored at 1536 × 1024 by spread_finish.py.
rsvg-convert --width 1709 --height 1024 spread.svg -o build/spread_render.png
"$py" spread_finish.py build/spread_render.png "$out/spread_background.png"
"$py" check_outputs.py "$out"
echo "done: $out/background.jpg $out/frame.png $out/frame@2x.png $out/spread_background.png"
