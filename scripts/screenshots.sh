#!/usr/bin/env bash
# Takes the screenshots shown in the README, each in a fresh Wine session,
# cropped to the window the scene is about:
#   scripts/screenshots.sh [OUT_DIR]   (default docs/screenshots; builds build/win first)
# The dialogs are also shot at 144 and 192 dpi (150 and 200 %), named with
# the dpi: settings-default-144.png; and every dialog and menu in every other
# language, named with its tag (settings-de-DE.png), the language chosen by
# the stored Language setting; Settings in German and Japanese also at 144 dpi
# (settings-de-DE-144.png); the installer's and uninstaller's pages in every
# language too (installer-welcome-de-DE.png).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$root/docs/screenshots}
build=${BUILD:-$root/build/win}
if [ -z "${BUILD:-}" ]; then
    "$root/scripts/cross-build.sh" "$build" ON tessivo tessivo_driver installer
else
    "$root/scripts/install-deps.sh"
fi
export TESSIVO_DEPS_READY=1
mkdir -p "$out"
shoot() {  # scene, output file[, dpi[, language tag]]
    "$root/scripts/winebench" bash -c '
        set -e
        work=$(mktemp -d); cd "$work"
        # A portable copy'"'"'s settings here, not beside the shared program,
        # with the programs a user would leave the keys to.
        printf "[Tessivo]\r\nExcludedPrograms=mstsc.exe;vmconnect.exe;VirtualBoxVM.exe\r\n" > Tessivo.ini
        if [ -n "$4" ]; then
            printf "Language=%s\r\n" "$4" >> Tessivo.ini
        fi
        if [ -n "$3" ]; then
            wine reg add "HKCU\\Control Panel\\Desktop" /v LogPixels /t REG_DWORD /d "$3" /f >/dev/null 2>&1
        fi
        wine "$0" --scene "$1" 4 > scene.out & pid=$!
        for _ in $(seq 100); do grep -q GEOMETRY scene.out 2>/dev/null && break; sleep 0.1; done
        sleep 0.3
        import -window root shot.png
        geometry=$(sed -n "s/^GEOMETRY \([^\r]*\).*/\1/p" scene.out)
        convert shot.png -crop "$geometry" +repage -bordercolor "#2d2d2d" -border 6 "$2"
        wait $pid' "$build/tessivo_driver.exe" "$1" "$out/$2" "${3:-}" "${4:-}"
    echo "wrote $out/$2"
}
# The installer's pages, then the uninstaller's, each cropped to its window:
# Enter takes the default button from page to page, as a user clicking Next.
# In another language (a tag: the session's user language, which the wizard
# follows) the files are named with it and the windows found by a shown
# window's name holding Tessivo, as each language captions them its own way.
shoot_installer() {  # [language tag]
    TESSIVO_LANGUAGE=${1:-} "$root/scripts/winebench" bash -c '
        set -e
        cd "$(mktemp -d)"
        suffix=${2:+-$2}
        find_window() {  # title; the uninstaller starts a copy of itself first
            for _ in $(seq 300); do
                if [ -n "$2" ]; then
                    id=$(xdotool search --onlyvisible --name "Tessivo" 2>/dev/null | head -1)
                else
                    id=$(xdotool search --name "^$1\$" 2>/dev/null | head -1)
                fi
                [ -n "$id" ] && return 0
                sleep 0.1
            done
            echo "no window \"$1\"" >&2
            return 1
        }
        snap() {  # output file
            sleep 1.5
            eval "$(xdotool getwindowgeometry --shell "$id")"
            import -window root shot.png
            convert shot.png -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -bordercolor "#2d2d2d" -border 6 "$1/$2"
            echo "wrote $1/$2"
        }
        wine "$0" & pid=$!
        find_window "Tessivo Setup" "$2"
        snap "$1" "installer-welcome$suffix.png"
        xdotool key Return && snap "$1" "installer-licence$suffix.png"
        xdotool key Return && sleep 1.5
        xdotool key Return && snap "$1" "installer-components$suffix.png"
        xdotool key Return && sleep 3 && snap "$1" "installer-finish$suffix.png"
        xdotool key space key Return  # without starting the program
        wait $pid
        wine "$(ls "$WINEPREFIX"/drive_c/users/*/AppData/Local/Programs/Tessivo/uninstall.exe | head -1)" &
        find_window "Tessivo Uninstall ?" "$2"  # its caption ends in a blank
        snap "$1" "uninstaller$suffix.png"
        xdotool key Return && sleep 3
        find_window "Tessivo Uninstall ?" "$2"
        snap "$1" "uninstaller-finish$suffix.png"
        xdotool key Return' "$(ls -t "$build"/tessivo-*-win64-setup.exe | head -1)" "$out" "${1:-}"
}
shoot settings settings-default.png
shoot settings-laptop settings-laptop.png
shoot about about.png
shoot about-link about-link.png
shoot menu-file tray-menu.png
shoot menu-winx quick-link-menu.png
for c in 0 1 2; do shoot "tray-$c" "tray-icon-$c.png"; done
for c in 0 1 2; do shoot "tray-paused-$c" "tray-paused-$c.png"; done
shoot add-program add-program.png
shoot key-warning key-warning.png
shoot start-balloon start-balloon.png
shoot_installer
for dpi in 144 192; do
    shoot settings "settings-default-$dpi.png" "$dpi"
    shoot settings-laptop "settings-laptop-$dpi.png" "$dpi"
    shoot about "about-$dpi.png" "$dpi"
    shoot about-link "about-link-$dpi.png" "$dpi"
done
for language in de-DE fr-FR it-IT ja-JP zh-CN; do
    shoot settings "settings-$language.png" "" "$language"
    shoot add-program "add-program-$language.png" "" "$language"
    shoot about "about-$language.png" "" "$language"
    shoot menu-file "tray-menu-$language.png" "" "$language"
    shoot menu-winx "quick-link-menu-$language.png" "" "$language"
done
for language in de-DE ja-JP; do
    shoot settings "settings-$language-144.png" 144 "$language"
done
for language in de-DE fr-FR it-IT ja-JP zh-CN; do
    shoot_installer "$language"
done
