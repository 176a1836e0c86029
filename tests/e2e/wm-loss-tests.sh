#!/usr/bin/env bash
# A stand-in for an end-to-end test program, for checking run-under-x.sh itself: it answers
# --gtest_list_tests and --gtest_filter like one. Its first test kills the window manager, as a
# crash would; its second opens a window and passes once a window manager has taken it in.
set -uo pipefail
suite=WindowManagerLoss
filter=""
for arg in "$@"; do
  case "$arg" in
    --gtest_list_tests) printf '%s.\n  KillWindowManager\n  NewWindowIsManaged\n' "$suite"; exit 0 ;;
    --gtest_filter=*) filter="${arg#--gtest_filter=}" ;;
  esac
done

# Seconds to wait for something that, on a loaded machine, may take a while.
patience=30

# The window that _NET_SUPPORTING_WM_CHECK on the root names: the window manager's own.
wm_window() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p'
}

case "$filter" in
  "$suite.KillWindowManager")
    window="$(wm_window)"
    [ -n "$window" ] || { echo "No window manager to kill"; exit 1; }
    # Closing the window manager's connection to the X server ends it.
    xkill -id "$window" >/dev/null
    for _ in $(seq $((patience * 10))); do
      xprop -id "$window" >/dev/null 2>&1 || { echo "Window manager killed"; exit 0; }
      sleep 0.1
    done
    echo "The window manager's window $window is still there"
    exit 1 ;;
  "$suite.NewWindowIsManaged")
    # A window manager sets WM_STATE on each window it manages.
    xmessage -name tw-wm-probe "probe" >/dev/null 2>&1 &
    probe=$!
    trap 'kill "$probe" 2>/dev/null' EXIT
    for _ in $(seq $((patience * 10))); do
      if xprop -name tw-wm-probe WM_STATE 2>/dev/null | grep -q 'window state: Normal'; then
        echo "New window managed by a window manager"
        exit 0
      fi
      sleep 0.1
    done
    echo "No window manager took the new window in within $patience s"
    exit 1 ;;
  *) echo "No such test: $filter"; exit 1 ;;
esac
