#!/usr/bin/env bash
# Takes the picture of the Windows demonstration shown in the README: logger-config-demo.exe under
# Wine on a virtual X display, with a Wine prefix of its own in which 宋体 is drawn by an installed
# Chinese font (Wine has none of its own), captured with ImageMagick and cut to what is shown.
# Usage: scripts/screenshot-windows.sh [output.png]   (build the windows preset first; packages
# xvfb and imagemagick)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
output="${1:-$root/docs/window-windows.png}"
program="$root/build/windows/app/main/logger-config-demo.exe"
[[ -f "$program" ]] || { echo "build the windows preset first: $program is missing" >&2; exit 1; }

export WINEPREFIX="$root/build/windows/screenshot-prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
display=":$((90 + RANDOM % 400))"
cleanup() {
    /usr/lib/wine/wineserver --kill 2>/dev/null || true
    [[ -n "${xserver:-}" ]] && kill "$xserver" 2>/dev/null || true
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp &
xserver=$!
export DISPLAY="$display"
sleep 1
if [[ ! -d "$WINEPREFIX" ]]; then
    mkdir -p "$WINEPREFIX"
    "$wine" wineboot --init
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null
    for face in 宋体 SimSun; do
        "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /t REG_SZ /d "WenQuanYi Zen Hei" /f >/dev/null
    done
fi
"$wine" "$program" >/dev/null &
sleep "${SCREENSHOT_DELAY:-12}"
mkdir -p "$(dirname "$output")"
import -window root -trim +repage "$output"
echo "wrote $output"
