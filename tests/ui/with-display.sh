#!/bin/sh
# Runs a window test on the display it is given, or, where there is none (a
# plain ctest in a terminal without X), on a virtual one of its own.
#
#   with-display.sh <program> [arguments...]
set -eu
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$@"
fi
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "no display, and no xvfb-run to make one (Debian package xvfb)" >&2
  exit 1
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" "$@"
