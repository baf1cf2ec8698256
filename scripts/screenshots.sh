#!/usr/bin/env bash
# Takes the screenshots shown in the README, each in a fresh Wine session:
#   scripts/screenshots.sh [OUT_DIR]   (default docs/screenshots; needs a built build/win)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$root/docs/screenshots}
build=${BUILD:-$root/build/win}
mkdir -p "$out"
shoot() {  # scene, crop geometry (WxH+X+Y or "" for the whole screen), file
    local scene=$1 crop=$2 file=$3
    "$root/scripts/winebench" bash -c '
        work=$(mktemp -d); cd "$work"
        wine "$0" --scene "$1" 5 & pid=$!
        sleep 3.5
        import -window root "$work/shot.png"
        if [ -n "$2" ]; then convert "$work/shot.png" -crop "$2" +repage "$3"; else cp "$work/shot.png" "$3"; fi
        wait $pid' "$build/tessivo_driver.exe" "$scene" "$crop" "$out/$file"
    echo "wrote $out/$file"
}
shoot settings "" settings-default-full.png
shoot settings-laptop "" settings-laptop-full.png
shoot about "" about-full.png
shoot menu-file "" menu-file-full.png
shoot menu-winx "" menu-winx-full.png
for c in 0 1 2; do shoot "tray-$c" "160x44+0+0" "tray-$c.png"; done
