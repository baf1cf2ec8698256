#!/usr/bin/env bash
# Anyone who builds a commit must get the release we published, byte for
# byte: two clean clones of HEAD in folders of different names, the second
# made and built later with newer file times, must give the same program,
# ZIP, installer, checksums and manifests.
#   reproducible.sh SOURCE_DIR [WORK_DIR]
set -euo pipefail
src=$1
git -C "$src" rev-parse --verify -q HEAD >/dev/null || {
    echo "skipped: harness.reproducible: $src is not a git work tree with a commit"
    exit 77
}
work=${2:-$(mktemp -d "${TMPDIR:-/tmp}/reproducible.XXXXXX")}
trap 'rm -rf "$work"' EXIT
jobs=$(( $(nproc) > 2 ? $(nproc) / 2 : 1 ))

build() {  # clone folder
    git clone -q "$src" "$1"
    find "$1" -path "$1/.git" -prune -o -exec touch {} +
    cmake -S "$1" -B "$1/out" -DCMAKE_TOOLCHAIN_FILE="$1/cmake/mingw-w64-x86_64.cmake" \
          -DCMAKE_BUILD_TYPE=Release -DTESSIVO_WINDOWS_TESTS=OFF >"$1.log" 2>&1
    cmake --build "$1/out" -j "$jobs" --target release >>"$1.log" 2>&1 || { cat "$1.log" >&2; exit 1; }
}
build "$work/a"
sleep 1
build "$work/second-clone-elsewhere"

failed=0 compared=0
cd "$work/a/out"
for f in tessivo.exe tessivo-*-win64.zip tessivo-*-win64-setup.exe SHA256SUMS winget/*.yaml scoop/*.json; do
    compared=$((compared + 1))
    if ! cmp -s "$f" "$work/second-clone-elsewhere/out/$f"; then
        echo "differs between the two builds: $f" >&2
        failed=1
    fi
done
[ "$failed" -eq 0 ] && echo "two builds of $(git -C "$src" rev-parse --short HEAD): all $compared release files identical"
exit "$failed"
