#!/usr/bin/env bash
# Installs what the build needs on Debian 12, then configures and builds.
# Usage: scripts/setup.sh [--program] [build-dir [cmake options...]]
#        scripts/setup.sh [--program] --packages-only
# With --program only what the program needs to build and run is installed (and Xvfb, to run
# it without a display) and only the program is built; a new build folder then leaves out the
# tests and benchmarks, one configured before keeps its options. Without it, everything the
# tests and benchmarks need is installed as well and all of it is built.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

program_only=false
if [ "${1:-}" = "--program" ]; then
  program_only=true
  shift
fi
packages=(build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-image-formats-plugins qt6-translations-l10n libgif-dev libpng-dev libtiff-dev libfontconfig-dev
  libx11-dev libxcb1-dev fonts-wqy-zenhei xvfb xauth)
# The tests, the end-to-end harness (a window manager, xprop, XTest) and the benchmarks.
$program_only || packages+=(libgtest-dev libbenchmark-dev libfuse3-dev openbox x11-utils libxtst-dev)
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
if $program_only; then
  # A build folder configured before keeps its options (a tested build stays one, so that
  # ctest there finds no test programs left from a build without tests); a new one gets
  # neither the tests nor the benchmarks.
  if [ -f "$build/CMakeCache.txt" ]; then
    cmake -S "$here" -B "$build" "$@"
    cmake --build "$build" --target ornavel
    exit 0
  fi
  set -- -DBUILD_TESTING=OFF -DTW_BENCHMARKS=OFF "$@"
  targets=(--target ornavel)
else
  set -- -DBUILD_TESTING=ON -DTW_BENCHMARKS=ON "$@"
  targets=()
fi
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build "$build" "${targets[@]}"
