#!/bin/sh
# Start-up with 100, 1,000 and 4,000 installed font families (and with the system's own).
# Installs python3-fonttools for the font generator if it is missing (the benchmark only;
# the program does not use it), then runs bench_startup from the build folder given (build/
# by default).
set -e
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
py=python3; [ -x /usr/bin/python3 ] && py=/usr/bin/python3
if ! $py -c 'import fontTools' 2>/dev/null; then
  apt-get install -y python3-fonttools >/dev/null || { apt-get update >/dev/null && apt-get install -y python3-fonttools >/dev/null; }
fi
shift 2>/dev/null || true
exec "$build/bench/bench_startup" "$@"
