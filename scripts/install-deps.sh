#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build, the Wine bench and the
# tests need and this machine lacks. Quiet and quick when all is there.
set -euo pipefail

need=()
have_cmd() { command -v "$1" >/dev/null 2>&1; }
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

for pkg in cmake g++ make googletest libgtest-dev g++-mingw-w64-x86-64 wine wine64 xvfb \
           xserver-xorg-core xserver-xorg-video-dummy xdotool x11-utils imagemagick \
           clang libclang-rt-14-dev nsis python3 python3-jsonschema python3-yaml git ninja-build \
           fonts-wine; do
    have_pkg "$pkg" || need+=("$pkg")
done
[ ${#need[@]} -eq 0 ] && exit 0

echo "installing: ${need[*]}" >&2
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q >/dev/null
$SUDO apt-get install -y -q --no-install-recommends "${need[@]}" >/dev/null
