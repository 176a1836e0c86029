#!/bin/sh
# The effects beside libvips and ImageMagick (bench/peers/peers.py), installing the two if they
# are missing: the benchmark needs them, the program does not.
set -e
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
missing=""
[ -e /usr/lib/x86_64-linux-gnu/libvips.so.42 ] || ldconfig -p | grep -q 'libvips.so.42' || missing="$missing libvips-tools"
[ -x /usr/bin/convert ] || missing="$missing imagemagick"
if [ -n "$missing" ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y --no-install-recommends $missing >/dev/null ||
    { apt-get update >/dev/null && apt-get install -y --no-install-recommends $missing >/dev/null; }
fi
py=python3; [ -x /usr/bin/python3 ] && py=/usr/bin/python3
exec $py "$here/peers.py" "$build"
