#!/usr/bin/env bash
# Builds the release from the sources: build/release/tessivo-VERSION-win64.zip
# and build/release/tessivo-VERSION-win64-setup.exe
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/release}
"$root/scripts/cross-build.sh" "$build" OFF package
ls -l "$build"/tessivo-*-win64.zip "$build"/tessivo-*-win64-setup.exe
