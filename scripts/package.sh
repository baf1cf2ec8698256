#!/usr/bin/env bash
# Builds the release ZIP from the sources: build/release/tessivo-1.0-beta-win64.zip
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/release}
"$root/scripts/cross-build.sh" "$build" OFF package
ls -l "$build"/tessivo-*-win64.zip
