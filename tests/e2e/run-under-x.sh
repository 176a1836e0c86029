#!/usr/bin/env bash
# Runs every test of an end-to-end test program under a virtual X server with a window manager,
# each test in a process of its own, so that a crash fails that test and the others still run.
# Usage: run-under-x.sh TEST_PROGRAM [gtest filter]
set -uo pipefail
prog="$1"
filter="${2:-*}"
for tool in Xvfb openbox; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup.sh"; exit 1; }
done

work="$(mktemp -d)"
trap 'kill "${wm:-}" "${xs:-}" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
# Xvfb picks a free display itself and says which.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xs=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(tr -d '\n' <"$work/display")"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY
export XDG_CONFIG_HOME="$work/config"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
# The window manager is up once it has claimed the screen.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done

mapfile -t tests < <("$prog" --gtest_list_tests --gtest_filter="$filter" |
  awk '/^[^ ]/ {suite=$1} /^  [^ ]/ {print suite $1}')
failed=()
for t in "${tests[@]}"; do
  # The test ends itself when stuck in a modal loop; this ends one whose loop stopped turning.
  timeout --signal=KILL 150 "$prog" --gtest_filter="$t" --gtest_brief=1
  rc=$?
  if [ $rc -ne 0 ]; then
    echo "FAILED (exit $rc): $t"
    failed+=("$t")
  fi
done
echo "${#tests[@]} end-to-end tests, ${#failed[@]} failed"
for t in "${failed[@]}"; do echo "  $t"; done
[ ${#tests[@]} -gt 0 ] && [ ${#failed[@]} -eq 0 ]
