#!/usr/bin/env bash
# Runs the footprint and latency benchmark of Tessivo against a bare Win32
# program in one private Wine session and prints the table:
#   scripts/bench.sh [--quick]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD:-$root/build/win}
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
      -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target tessivo_bench
cd "$(mktemp -d)"
exec "$root/scripts/winebench" wine "$build/tessivo_bench.exe" "$@"
