#!/bin/sh
# Starts a program as a user does, from a copy of its program folder, finds its window by the
# start of its title, closes it from the window manager (Alt+F4) and expects a clean exit with
# nothing on the error output. Runs under xvfb-wm.sh.
#   start-program.sh <program> <start of the window's title>
set -u
program="$1"
title="$2"
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
pid=
cp -a "$(dirname "$program")" "$work/bin"
"$work/bin/$(basename "$program")" >"$work/out" 2>"$work/err" &
pid=$!

fail() {
  echo "$1"
  echo "--- windows shown:"
  for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do xdotool getwindowname "$w"; done
  echo "--- error output:"
  cat "$work/err"
  exit 1
}

# The window manager maps the window once the program has read its folder and settings.
wid=
for _ in $(seq 1200); do
  kill -0 "$pid" 2>/dev/null || fail "the program ended before it showed \"$title\""
  wid=$(xdotool search --onlyvisible --name "^$title" 2>/dev/null | head -n 1)
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || fail "no window \"$title\" within 120 s"

# A close that comes while the program still reads what it shows, or before the window
# manager gave it the focus, may go unheeded: as a user would, close again while the window
# stays, at most three times.
for _ in 1 2 3; do
  xdotool windowactivate --sync "$wid" key --clearmodifiers alt+F4 2>/dev/null
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break 2
    xdotool getwindowname "$wid" >/dev/null 2>&1 || break 2
    sleep 0.1
  done
done
for _ in $(seq 300); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program still runs 30 s after its window was closed"
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
[ -s "$work/err" ] && fail "the program wrote on its error output"
echo "\"$title\" shown and closed; the program ended cleanly"
