#!/usr/bin/env bash
# Builds the release from the sources, in build/release (or BUILD_DIR):
# tessivo-VERSION-win64.zip, tessivo-VERSION-win64-setup.exe, SHA256SUMS, and
# the manifests winget/*.yaml and scoop/*.json.
#   scripts/package.sh [BUILD_DIR]
# Every file takes its time from the commit (or SOURCE_DATE_EPOCH), so two
# builds of one commit give the same bytes.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/release}
"$root/scripts/cross-build.sh" "$build" OFF release
cd "$build"
ls -l tessivo-*-win64.zip tessivo-*-win64-setup.exe SHA256SUMS winget/*.yaml scoop/*.json
