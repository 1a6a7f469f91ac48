#!/usr/bin/env bash
# Regenerates every picture built into Велимора from its source:
#   scenes/  main window background, spread window background, interpretation frame
#   icons/   toolbar pictures, application icon (all sizes, .ico), square illustration
#   arcana/  the 22 major arcana pictures (resources/images/arcana.li)
# Installs the Debian packages the generators need (as root), then runs each
# group's build.sh. Every generator is deterministic: the same sources give
# the same pictures.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

mapfile -t packages < <(cat "$here"/*/packages.txt | sed 's/#.*//; /^\s*$/d' | sort -u)
missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

for group in scenes icons arcana; do
    echo "=== $group"
    bash "$here/$group/build.sh"
done
