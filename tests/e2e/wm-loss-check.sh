#!/usr/bin/env bash
# Checks that run-under-x.sh, when the window manager has gone between two tests, says so,
# starts it again and runs the next test on a managed screen (wm-loss-tests.sh kills it).
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$(bash "$here/run-under-x.sh" "$here/wm-loss-tests.sh" 2>&1)"
rc=$?
echo "$out"
ok=1
for expected in \
  '^Window manager killed$' \
  '^WINDOW MANAGER GONE before WindowManagerLoss\.NewWindowIsManaged$' \
  '^openbox \(pid [0-9]+\) exited with status [0-9]+$' \
  '^Window manager started again \(openbox pid [0-9]+\) and manages the screen$' \
  '^New window managed by a window manager$' \
  '^2 end-to-end tests, 0 failed$'; do
  grep -qE "$expected" <<<"$out" || { echo "MISSING from the output: $expected"; ok=0; }
done
[ $rc -eq 0 ] && [ $ok -eq 1 ]
