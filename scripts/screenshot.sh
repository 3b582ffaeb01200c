#!/usr/bin/env bash
# Photographs the real program's main window on the example profiles, under
# Xvfb, for the README: docs/velkori.png. Needs a built program, xdotool and
# ImageMagick's import.
#   scripts/screenshot.sh [path/to/velkori]
set -euo pipefail
if [ -z "${VELKORI_SCREENSHOT_DISPLAY:-}" ]; then
  export VELKORI_SCREENSHOT_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96 -noreset" "$0" "$@"
fi
top="$(cd "$(dirname "$0")/.." && pwd)"
binary="$(realpath "${1:-$top/build-release/src/velkori}")"
(cd "$top/examples" && exec "$binary") >/dev/null 2>&1 &
program_pid=$!
trap 'kill "$program_pid" 2>/dev/null || true' EXIT
window=""
for _ in $(seq 200); do
  window=$(xdotool search --onlyvisible --name "Quelmar's Velkori" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.05
done
[ -n "$window" ] || { echo "the window did not appear" >&2; exit 1; }
sleep 1 # let it paint
mkdir -p "$top/docs"
import -window "$window" "$top/docs/velkori.png"
echo "wrote docs/velkori.png"
