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
           fonts-wine fonts-wqy-microhei locales; do
    have_pkg "$pkg" || need+=("$pkg")
done
# The user languages the tests start Wine under (Wine takes the language
# from the locale environment, and only for a locale that exists).
locales=(de_DE fr_FR it_IT ja_JP zh_CN)
missing_locales=()
for loc in "${locales[@]}"; do
    locale -a 2>/dev/null | grep -qix "$loc\.utf-\?8" || missing_locales+=("$loc")
done
[ ${#need[@]} -eq 0 ] && [ ${#missing_locales[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
if [ ${#need[@]} -gt 0 ]; then
    echo "installing: ${need[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get -o DPkg::Lock::Timeout=300 update -q >/dev/null
    $SUDO apt-get -o DPkg::Lock::Timeout=300 install -y -q --no-install-recommends "${need[@]}" >/dev/null
fi
for loc in "${missing_locales[@]}"; do
    echo "generating the locale $loc.UTF-8" >&2
    $SUDO localedef -i "$loc" -f UTF-8 "$loc.UTF-8"
done
