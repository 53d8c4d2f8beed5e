#!/usr/bin/env bash
# The Windows pass: the platform layer for Windows, the headless suites, the real Win32 window and
# the demonstration's panel, cross-built with mingw-w64 and run under Wine, each suite as one process,
# then the release's zip. The Wine prefix is made fresh for the pass, and one wineserver serves the
# whole pass and is stopped at its end; so is the virtual X display the windows are shown on.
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

# A display of its own for the pass, large enough for the whole window in a stand-in font wider than
# 宋体: Xvfb takes a free number and writes it once it listens.
display_number="$(mktemp)"
Xvfb -displayfd 3 -screen 0 2560x1440x24 -nolisten tcp 3>"$display_number" 2>/dev/null &
xserver=$!
# What the pass leaves behind goes with it; unpacked is the release's zip's trial folder.
unpacked=""
stop() {
    "$wineserver" --kill 2>/dev/null || true
    kill "$xserver" 2>/dev/null || true
    rm -rf "$display_number" ${unpacked:+"$unpacked"}
}
trap stop EXIT
for _ in $(seq 100); do
    [[ -s "$display_number" ]] && break
    sleep 0.1
done
[[ -s "$display_number" ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$display_number")"

"$wineserver" --persistent
"$wine" wineboot --init
# No window manager runs on the pass's display: without this Wine waits, seconds each time, for one
# to take a window that is hidden or closed.
"$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null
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
(cd "$unpacked" && cmake -E tar xf "$OLDPWD/$zip")
"$wine" "$unpacked"/logger-config-*/logger-config-cli.exe --demo info >/dev/null
