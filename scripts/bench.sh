#!/usr/bin/env bash
# Runs the footprint and latency benchmark of Tessivo against a bare Win32
# program in one private Wine session and prints the table, then the latency
# once more in a session with two monitors:
#   scripts/bench.sh [--quick]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD:-$root/build/win}
"$root/scripts/cross-build.sh" "$build" ON tessivo_bench
export TESSIVO_DEPS_READY=1
cd "$(mktemp -d)"
: > Tessivo.ini  # the settings here, not beside the shared program
status=0
"$root/scripts/winebench" wine "$build/tessivo_bench.exe" "$@" || status=$?
"$root/scripts/winebench" --monitors dual-right wine "$build/tessivo_bench.exe" --latency-only "$@" || status=$?
exit $status
