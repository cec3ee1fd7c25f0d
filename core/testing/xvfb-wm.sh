#!/bin/sh
# Runs a program (a walk, or a program's start test) under a private X server with the openbox
# window manager. Exits 77 (skipped) when either is not installed.
set -u
program="$1"
shift
for tool in Xvfb openbox; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done
runtime=$(mktemp -d)
server=""
wm=""
stop() {
  kill $wm $server 2>/dev/null
  wait 2>/dev/null
  server=""
  wm=""
}
trap 'stop; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"

# Starts the server and the window manager on it; fails when either does not come up.
start() {
  rm -f "$runtime/display"
  # The server picks a free display and writes its number when it is ready.
  Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$runtime/display" \
    2>"$runtime/xvfb.log" &
  server=$!
  for _ in $(seq 300); do
    [ -s "$runtime/display" ] && break
    kill -0 "$server" 2>/dev/null || return 1
    sleep 0.1
  done
  [ -s "$runtime/display" ] || return 1
  DISPLAY=":$(cat "$runtime/display")"
  export DISPLAY
  openbox --sm-disable >"$runtime/openbox.log" 2>&1 &
  wm=$!
  # Windows shown before the window manager runs would not be managed.
  for _ in $(seq 300); do
    kill -0 "$wm" 2>/dev/null || return 1
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
  # The window manager that answered must be ours, still running.
  sleep 0.2
  kill -0 "$wm" 2>/dev/null
}

# Servers started at the same moment now and then both take one display, and the window
# manager cannot open it: start again on another.
attempt=1
until start; do
  echo "the X server or its window manager did not start (attempt $attempt):"
  cat "$runtime/xvfb.log" "$runtime/openbox.log"
  stop
  [ "$attempt" -ge 5 ] && exit 1
  attempt=$((attempt + 1))
done
QT_QPA_PLATFORM=xcb "$program" "$@"
