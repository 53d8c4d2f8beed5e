#!/usr/bin/env bash
# The Windows pass: the platform layer for Windows and the headless suites, cross-built with mingw-w64
# and run under Wine, each suite as one process. The Wine prefix is made fresh for the pass, and one
# wineserver serves the whole pass and is stopped at its end. The windows the suites open (the
# demonstration's panel) are shown on a virtual X display of the pass's own.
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

# Xvfb picks a free display number and writes it once it is ready.
display_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
stop() {
    "$wineserver" --kill || true
    kill "$xvfb" || true
    rm -f "$display_file"
}
trap stop EXIT
for _ in $(seq 100); do
    [[ -s "$display_file" ]] && break
    sleep 0.1
done
export DISPLAY=":$(cat "$display_file")"

"$wineserver" --persistent
"$wine" wineboot --init
# One suite at a time: the suites on the virtual bus keep real time limits, which Wine's threads on a
# busy machine meet less surely than Linux's.
ctest --preset windows

# The release's zip, from this build: it holds what it should, and its command line runs from the
# unpacked folder alone, on the virtual logger (no DLL wanted beside it).
zip="$(scripts/package.sh zip | tail -n 1)"
echo "zip: $zip"
held="$(cmake -E tar tf "$zip" | LC_ALL=C sort)"
wanted="$(LC_ALL=C sort build/windows/release-contents.txt)"
if [[ "$held" != "$wanted" ]]; then
    echo "the zip holds:"$'\n'"$held"$'\n'"instead of:"$'\n'"$wanted" >&2
    exit 1
fi
unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"; stop' EXIT
(cd "$unpacked" && cmake -E tar xf "$OLDPWD/$zip")
"$wine" "$unpacked"/logger-config-*/logger-config-cli.exe --demo info >/dev/null
