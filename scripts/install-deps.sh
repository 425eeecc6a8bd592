#!/usr/bin/env bash
# Installs the Debian packages the build needs, and only when one is missing.
# Uses sudo when not root; runs `apt-get update` only when something has to be installed.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev lld pkg-config make
  libgtest-dev libgmock-dev libbenchmark-dev
  libbullet-dev librecast-dev libsdl2-dev nlohmann-json3-dev libimgui-dev libstb-dev
  libgl-dev libegl-dev fonts-dejavu-core libtcmalloc-minimal4
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
