#!/usr/bin/env bash
# Builds the Debian package from the release build: build/release/logger-config_<version>_amd64.deb.
# Extra arguments go to the release build's configuration (e.g. -DLOGGER_PACKAGE_MAINTAINER=...).
# Usage: scripts/package.sh [cmake options...]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
cmake --preset release "$@" >/dev/null
cmake --build --preset release
cpack --preset release >/dev/null
ls build/release/logger-config_*_amd64.deb
