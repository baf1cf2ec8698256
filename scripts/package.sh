#!/usr/bin/env bash
# Builds the release ZIP from the sources: build/release/tessivo-1.0-beta-win64.zip
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/release}
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DTESSIVO_WINDOWS_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target package
ls -l "$build"/tessivo-*-win64.zip
