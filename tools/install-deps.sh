#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tarnwell need.
# Does nothing when they are all there; uses sudo when not run as root.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools
    libgtest-dev libbenchmark-dev
    clang clang-format libclang-rt-14-dev
    fonts-wine
    g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64
    xvfb xauth xdotool xclip imagemagick libxcb1-dev openbox x11-utils
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
