#!/usr/bin/env bash
# Builds the Debian package (build/package/velimora_VERSION_amd64.deb) with
# Debian's hardening flags and checks it: lintian (no errors, no warnings),
# desktop-file-validate, appstreamcli. With --install, also installs it with
# apt-get as a user would, runs /usr/bin/velimora --version and removes it
# again. Installs what is missing (as root).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/install-packages.sh dpkg-dev lintian desktop-file-utils appstream

dir=build/package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CFLAGS=$(dpkg-buildflags --get CFLAGS)
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CFLAGS CXXFLAGS LDFLAGS
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr > /dev/null
cmake --build "$dir" -j2
(cd "$dir" && rm -f velimora_*.deb && cpack -G DEB > /dev/null)
deb=$(ls "$dir"/velimora_*_amd64.deb)
echo "=== $deb"
dpkg-deb --info "$deb" | sed -n '/Package:/,$p'

echo "=== lintian"
lintian --fail-on error,warning --tag-display-limit 0 "$deb"
echo "=== desktop-file-validate and appstreamcli"
desktop-file-validate dist/ru.velimora.Velimora.desktop
appstreamcli validate --no-net dist/ru.velimora.Velimora.metainfo.xml

if [ "${1:-}" = "--install" ]; then
    echo "=== apt-get install ./$deb"
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y -qq "./$deb" > /dev/null
    /usr/bin/velimora --version
    apt-get remove -y -qq velimora > /dev/null
fi
echo "package checked"
