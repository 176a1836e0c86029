#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" --program "$here/build"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found. Run it in a virtual one, for instance:"
  echo "  xvfb-run -a -s '-screen 0 1600x1000x24' $here/build/src/ornavel"
  exit 0
fi
exec "$here/build/src/ornavel" "$@"
