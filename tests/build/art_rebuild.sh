#!/usr/bin/env bash
# A redrawn icon or picture must reach tessivo.exe at the next build. For
# every art file this asks the build tool, without building anything,
# whether a newer copy of the file would recompile the resources and relink
# the program: make by what it would do if that file were new (-W), Ninja by
# the resource object's inputs and the program's.
#   art_rebuild.sh SOURCE_DIR CROSS_BUILD_DIR
set -euo pipefail
src=$1 build=$2
failed=0 checked=0

if [ -f "$build/build.ninja" ]; then
    res=$(ninja -C "$build" -t query tessivo.exe | sed -n 's/^ *\(| \)\{0,1\}\([^ ]*tessivo\.rc\.res\)$/\2/p' | head -n1)
    [ -n "$res" ] || { echo "tessivo.exe is not linked from a compiled resource script in $build" >&2; exit 1; }
    inputs=$(ninja -C "$build" -t query "$res")
    rebuilds() { grep -qxF "    | $1" <<<"$inputs" || grep -qxF "    $1" <<<"$inputs"; }
elif [ -f "$build/CMakeFiles/tessivo.dir/build.make" ]; then
    rebuilds() {
        local plan
        plan=$(cd "$build" && make -n -W "$1" -f CMakeFiles/tessivo.dir/build.make CMakeFiles/tessivo.dir/build 2>&1)
        grep -q windres <<<"$plan" && grep -q "Linking CXX executable tessivo.exe" <<<"$plan"
    }
else
    echo "no Ninja or Makefile build of tessivo in $build" >&2
    exit 1
fi

for art in "$src"/res/art/*.ico "$src"/res/art/*.bmp "$src"/res/art/*.jpg; do
    checked=$((checked + 1))
    if ! rebuilds "$art"; then
        echo "a change to $(basename "$art") would not rebuild tessivo.exe" >&2
        failed=1
    fi
done
[ "$checked" -gt 0 ] || { echo "no art files found under $src/res/art" >&2; exit 1; }
[ "$failed" -eq 0 ] && echo "each of $checked art files rebuilds the resources and relinks tessivo.exe"
exit "$failed"
