#!/usr/bin/env bash
# Installs what building, running and testing Велимора need on Debian 12,
# and only what is missing. Run as root. With --display, also a virtual
# display for machines without one.
set -euo pipefail

packages=(
    cmake ninja-build make g++ pkg-config clang-format
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
    qt6-translations-l10n
    fonts-dejavu-core fonts-paratype
)
if [ "${1:-}" = "--display" ]; then
    packages+=(xvfb xauth)
fi

bash "$(dirname "$0")/install-packages.sh" "${packages[@]}"
