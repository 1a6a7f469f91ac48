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
bash "$here/../../scripts/install-packages.sh" "${packages[@]}"

for group in scenes icons arcana; do
    echo "=== $group"
    bash "$here/$group/build.sh"
done
