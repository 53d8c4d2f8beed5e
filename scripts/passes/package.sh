#!/usr/bin/env bash
# The Debian package pass: builds the product alone from the release preset, on a tree where the
# test packages cannot be found, makes the .deb and checks it as a distribution would: the desktop
# entry, the AppStream metainfo, lintian, the udev rule's place, and the installed tool started
# offscreen from a throwaway root. The zip for Windows is made and checked by the Windows pass, whose
# build it comes from.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$root"

# As a packager without the test dependencies would configure it.
cmake --preset release --no-warn-unused-cli \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON >/dev/null
package="$(scripts/package.sh deb | tail -n 1)"
echo "package: $package"

unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$package" "$unpacked"

for file in usr/bin/logger-config usr/bin/logger-config-cli usr/lib/udev/rules.d/70-logger-config.rules \
    usr/share/icons/hicolor/scalable/apps/logger-config.svg \
    usr/share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/logger-config.png \
    usr/share/man/man1/{logger-config,logger-config-cli}.1.gz usr/share/doc/logger-config/{README.md,copyright,changelog.gz}; do
    [[ -f "$unpacked/$file" ]] || { echo "missing from the package: /$file" >&2; exit 1; }
done

desktop-file-validate "$unpacked"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml

lintian_report="$(lintian --allow-root "$package" || true)"
[[ -z "$lintian_report" ]] || echo "$lintian_report"
if grep -q '^E:' <<<"$lintian_report"; then
    echo "lintian found errors" >&2
    exit 1
fi

# systemd-logind turns the uaccess tag into access in 73-seat-late.rules: ours must come first.
rule="$(basename "$unpacked"/usr/lib/udev/rules.d/*.rules)"
first="$(printf '%s\n' 73-seat-late.rules "$rule" | LC_ALL=C sort | head -n 1)"
[[ "$first" == "$rule" ]] || { echo "$rule sorts after 73-seat-late.rules" >&2; exit 1; }
grep -q 'KERNEL=="hidraw\*", SUBSYSTEM=="hidraw", ATTRS{idVendor}=="8888", ATTRS{idProduct}=="0003", ATTRS{bcdDevice}=="0400", TAG+="uaccess"' \
    "$unpacked/usr/lib/udev/rules.d/$rule"

# The installed tool, from the throwaway root, without a display.
version="$(QT_QPA_PLATFORM=offscreen "$unpacked/usr/bin/logger-config" --version)"
echo "installed tool: $version"
[[ "$version" == "logger-config $(dpkg-deb -f "$package" Version)" ]]
