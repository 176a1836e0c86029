#!/usr/bin/env bash
# Runs every test of an end-to-end test program under a virtual X server with a window manager,
# each test in a process of its own, so that a crash fails that test and the others still run.
# Before each test it checks that the window manager still manages the screen, and starts it
# again if it has gone; a failing test prints what the window manager and the X server logged.
# Usage: run-under-x.sh TEST_PROGRAM [gtest filter]
set -uo pipefail
prog="$1"
filter="${2:-*}"
wm_wait=30 # seconds the window manager gets to claim the screen; a loaded machine needs many
for tool in Xvfb openbox xprop; do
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

# The window that _NET_SUPPORTING_WM_CHECK on the given window (or the root) names.
wm_check_window() {
  xprop "${@:--root}" _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p'
}

# The window manager manages the screen while its process lives and the root's
# _NET_SUPPORTING_WM_CHECK names a window that exists and names itself the same way: one that
# was killed leaves the root property behind, naming a window that is gone.
wm_manages() {
  kill -0 "$wm" 2>/dev/null || return 1
  local check
  check="$(wm_check_window)"
  [ -n "$check" ] && [ "$(wm_check_window -id "$check")" = "$check" ]
}

# Starts the window manager, its output added to its log, and waits until it has claimed the screen.
start_wm() {
  wm_log_start=$(stat -c %s "$work/openbox.log" 2>/dev/null || echo 0)
  openbox --sm-disable >>"$work/openbox.log" 2>&1 &
  wm=$!
  local deadline=$((SECONDS + wm_wait))
  while ((SECONDS < deadline)); do
    wm_manages && return 0
    kill -0 "$wm" 2>/dev/null || return 1
    sleep 0.2
  done
  wm_manages
}

# Says what became of the window manager and prints what it logged since it was last started;
# ends it if it still runs, so that a new one can take its place.
report_wm() {
  if kill -0 "$wm" 2>/dev/null; then
    echo "openbox (pid $wm) is running but does not manage the screen; ending it"
    kill "$wm" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$wm" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$wm" 2>/dev/null
  fi
  wait "$wm" 2>/dev/null
  local rc=$?
  if ((rc > 128)); then
    echo "openbox (pid $wm) ended by signal $(kill -l $((rc - 128)))"
  else
    echo "openbox (pid $wm) exited with status $rc"
  fi
  kill -0 "$xs" 2>/dev/null || echo "The X server (Xvfb) has gone too"
  print_log "openbox log" "$work/openbox.log" "$wm_log_start"
}

# Prints a log from a byte offset on, its last 200 lines at most.
print_log() {
  echo "--- $1 ---"
  tail -c "+$(($3 + 1))" "$2" 2>/dev/null | tail -n 200
  echo "--- end of $1 ---"
}

if ! start_wm; then
  echo "The window manager (openbox) did not come up: it gets $wm_wait s to claim the screen"
  report_wm
  exit 1
fi

mapfile -t tests < <("$prog" --gtest_list_tests --gtest_filter="$filter" |
  awk '/^[^ ]/ {suite=$1} /^  [^ ]/ {print suite $1}')
failed=()
for i in "${!tests[@]}"; do
  t="${tests[$i]}"
  if ! wm_manages; then
    echo "WINDOW MANAGER GONE before $t"
    report_wm
    if start_wm; then
      echo "Window manager started again (openbox pid $wm) and manages the screen"
    else
      echo "WINDOW MANAGER COULD NOT BE STARTED AGAIN before $t; the remaining tests do not run"
      report_wm
      for rest in "${tests[@]:$i}"; do failed+=("$rest (not run: no window manager)"); done
      break
    fi
  fi
  wm_log_from=$(stat -c %s "$work/openbox.log")
  xs_log_from=$(stat -c %s "$work/xvfb.log")
  # The test ends itself when stuck in a modal loop; this ends one whose loop stopped turning.
  timeout --signal=KILL 150 "$prog" --gtest_filter="$t" --gtest_brief=1
  rc=$?
  if [ $rc -ne 0 ]; then
    echo "FAILED (exit $rc): $t"
    print_log "openbox log during $t" "$work/openbox.log" "$wm_log_from"
    print_log "Xvfb log during $t" "$work/xvfb.log" "$xs_log_from"
    failed+=("$t")
  fi
done
echo "${#tests[@]} end-to-end tests, ${#failed[@]} failed"
for t in "${failed[@]}"; do echo "  $t"; done
[ ${#tests[@]} -gt 0 ] && [ ${#failed[@]} -eq 0 ]
