#!/usr/bin/env bash
# Builds the release's packages: the Debian package from the release build
# (build/release/logger-config_<version>_amd64.deb) and the zip for Windows from the windows build
# (build/windows/logger-config-<version>-windows-x64.zip, with only its programs built for it), and
# prints their paths, the Debian package's last. "deb" or "zip" first builds that one alone; the
# arguments after it go to the release build's configuration (e.g. -DLOGGER_PACKAGE_MAINTAINER=...).
# Usage: scripts/package.sh [deb|zip] [cmake options...]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
packages=(zip deb)
if [[ "${1-}" == deb || "${1-}" == zip ]]; then
    packages=("$1")
    shift
fi
for package in "${packages[@]}"; do
    if [[ "$package" == zip ]]; then
        cmake --preset windows >/dev/null
        cmake --build --preset windows --target release_programs
        cpack --preset windows >/dev/null
        ls build/windows/logger-config-*-windows-x64.zip
    else
        cmake --preset release "$@" >/dev/null
        cmake --build --preset release
        cpack --preset release >/dev/null
        ls build/release/logger-config_*_amd64.deb
    fi
done
