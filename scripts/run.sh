#!/usr/bin/env bash
# Builds tessivo.exe (in build/run) and starts it under Wine. On a desktop it uses your
# display and a Wine prefix of its own (~/.local/share/tessivo/wine); without
# a display it runs headless on the bench until you press Ctrl+C.
#   scripts/run.sh [ARGUMENT]      (ARGUMENT: "c" opens Settings, "x" closes a running copy)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build/run
"$root/scripts/cross-build.sh" "$build" OFF tessivo
echo "built $build/tessivo.exe"
if [ -n "${DISPLAY:-}" ]; then
    export WINEPREFIX=${WINEPREFIX:-$HOME/.local/share/tessivo/wine}
    export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    mkdir -p "$WINEPREFIX"
    cd "$build"
    exec wine "$build/tessivo.exe" "$@"
fi
echo "no DISPLAY: running headless on a private X server; Ctrl+C ends it"
cd "$build"
exec "$root/scripts/winebench" --interactive wine "$build/tessivo.exe" "$@"
