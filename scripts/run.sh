#!/usr/bin/env bash
# Installs what is missing, builds Велимора and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    bash scripts/setup.sh --display
    bash scripts/build.sh release velimora
    echo "No display found: starting on a virtual one (xvfb-run)."
    exec xvfb-run -a -s "-screen 0 1920x1080x24" build/release/velimora
fi
bash scripts/setup.sh
bash scripts/build.sh release velimora
exec build/release/velimora
