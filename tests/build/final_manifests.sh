#!/usr/bin/env bash
# A final release builds the main packages' manifests: the build's own
# release facts with a final version, written into a folder of their own and
# checked as harness.manifests checks the build's.
#   final_manifests.sh BUILD_DIR SCHEMA_DIR
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$1 schemas=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/final-manifests.XXXXXX")
trap 'rm -rf "$work"' EXIT
releases=$(sed -n 's/^--releases-url=//p' "$build/generated/release-files.args")
cp "$(ls "$build"/tessivo-*-win64-setup.exe | head -1)" "$work/tessivo-2.1.0-win64-setup.exe"
python3 "$here/../../scripts/release-files.py" "@$build/generated/release-files.args" --out="$work" \
    --setup="$work/tessivo-2.1.0-win64-setup.exe" --zip-name=tessivo-2.1.0-win64.zip --version=2.1.0 \
    --winget-version=2.1.0 --prerelease=0 --package-suffix= --scoop-name=tessivo --release-url="${releases}2.1.0/"
ls "$work/winget/Orvandel.Tessivo.yaml" "$work/winget/Orvandel.Tessivo.installer.yaml" \
   "$work/winget/Orvandel.Tessivo.locale.en-US.yaml" "$work/scoop/tessivo.json" >/dev/null
exec python3 "$here/validate_manifests.py" "$work" "$schemas"
