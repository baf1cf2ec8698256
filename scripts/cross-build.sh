#!/usr/bin/env bash
# Installs what is missing, then configures and builds the Windows program
# (Release, cross-compiled) in BUILD_DIR:
#   scripts/cross-build.sh BUILD_DIR ON|OFF TARGET...
# ON|OFF: whether the tests and benchmark programs are configured too.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$1 tests=$2
shift 2
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DTESSIVO_WINDOWS_TESTS="$tests" >/dev/null
cmake --build "$build" -j "$(nproc)" --target "$@"
