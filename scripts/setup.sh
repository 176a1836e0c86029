#!/usr/bin/env bash
# Installs what the build needs on Debian 12, then configures and builds.
# Usage: scripts/setup.sh [build-dir [cmake options...]]
#        scripts/setup.sh --packages-only
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(build-essential cmake ninja-build pkg-config libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-image-formats-plugins qt6-translations-l10n libgif-dev libpng-dev libtiff-dev libfontconfig-dev libfuse3-dev
  fonts-wqy-zenhei xvfb xauth openbox x11-utils libx11-dev libxtst-dev libxcb1-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
[ "${1:-}" = "--packages-only" ] && exit 0

build="${1:-$here/build}"
shift || true
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build "$build"
