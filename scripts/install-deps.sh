#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and `make run` need.
# Does nothing when every package is already there.
set -euo pipefail

packages=(
  cmake
  ninja-build
  g++
  lld
  make
  qt6-base-dev
  qt6-serialport-dev
  libgl-dev
  fonts-dejavu-core
  fonts-liberation2
  poppler-utils
  xvfb
  xauth
  clang-format
  unrtf
  socat
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
