#!/usr/bin/env bash
# Builds everything and runs every test: native unit tests under the
# sanitizers, then the Windows build's tests inside private Wine sessions.
#   scripts/test.sh [BUILD_DIR] [extra ctest arguments...]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
[ $# -gt 0 ] && shift
"$root/scripts/install-deps.sh"
export TESSIVO_DEPS_READY=1  # every Wine session of this run relies on it
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j "$(nproc)"
cd "$build"
ctest -j "$(nproc)" --output-on-failure --no-tests=error "$@"
