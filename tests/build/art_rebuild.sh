#!/usr/bin/env bash
# A redrawn icon or picture must reach tessivo.exe at the next build: for
# every art file, asks make what it would do if that file were new (-W),
# without building anything, and expects the resource compiler and the link.
#   art_rebuild.sh SOURCE_DIR CROSS_BUILD_DIR
set -euo pipefail
src=$1 build=$2
makefile=$build/CMakeFiles/tessivo.dir/build.make
[ -f "$makefile" ] || { echo "no Makefile build of tessivo in $build" >&2; exit 1; }
failed=0 checked=0
for art in "$src"/res/art/*.ico "$src"/res/art/*.bmp "$src"/res/art/*.jpg; do
    plan=$(cd "$build" && make -n -W "$art" -f CMakeFiles/tessivo.dir/build.make CMakeFiles/tessivo.dir/build 2>&1)
    checked=$((checked + 1))
    if ! grep -q windres <<<"$plan" || ! grep -q "Linking CXX executable tessivo.exe" <<<"$plan"; then
        echo "a change to $(basename "$art") would not rebuild tessivo.exe" >&2
        failed=1
    fi
done
[ "$checked" -gt 0 ] || { echo "no art files found under $src/res/art" >&2; exit 1; }
[ "$failed" -eq 0 ] && echo "each of $checked art files rebuilds the resources and relinks tessivo.exe"
exit "$failed"
