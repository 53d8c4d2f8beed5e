#!/usr/bin/env bash
# The Windows pass: the platform layer for Windows and the headless suites, cross-built with mingw-w64
# and run under Wine, each suite as one process. The Wine prefix is made fresh for the pass, and one
# wineserver serves the whole pass and is stopped at its end.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

cmake --preset windows >/dev/null
cmake --build --preset windows

export WINEPREFIX="$PWD/build/windows/wine-prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no .NET or browser engine to offer to install
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
"$wineserver" --persistent
trap '"$wineserver" --kill' EXIT
"$wine" wineboot --init
# One suite at a time: the suites on the virtual bus keep real time limits, which Wine's threads on a
# busy machine meet less surely than Linux's.
ctest --preset windows
