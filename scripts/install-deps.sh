#!/usr/bin/env bash
# The one list of Debian packages cardgame needs to build, test and play.
# Installs only what is missing; runs apt-get update once, and only when something is missing.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config git
  # runtime libraries
  libglm-dev nlohmann-json3-dev libcli11-dev libsqlite3-dev sqlite3 libcurl4-openssl-dev
  libtweeny-dev libbullet-dev librecast-dev
  # client: window, GL, widgets, fonts, screenshots, and opening links in the browser
  libsdl2-dev libimgui-dev libstb-dev libpng-dev libgl-dev libegl-dev fonts-dejavu-core xdg-utils
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # headless window for the client's smoke test
  xvfb xauth libgl1-mesa-dri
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

echo "Installing missing packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
