#!/bin/sh
# Runs a test program on a display of its own under a window manager that
# frames its windows (openbox), as on a user's desktop.
#
#   with-window-manager.sh <program> [arguments...]
set -eu
if [ -z "${VELKORI_OWN_DISPLAY:-}" ]; then
  exec env VELKORI_OWN_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" "$0" "$@"
fi
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null || true' EXIT
# Ready once the manager has announced itself on the root window.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  tries=$((tries + 1))
  if [ "$tries" -gt 500 ]; then
    echo "the window manager did not start" >&2
    exit 1
  fi
  sleep 0.01
done
status=0
"$@" || status=$?
exit "$status"
