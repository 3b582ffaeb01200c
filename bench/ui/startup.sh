#!/usr/bin/env bash
# Start-up time of the Release build: from the start of the process to the
# main window shown on the X display, in a working folder of 2,000 profile
# files and in an empty one. Prints the median of several runs of each and
# their ratio. Needs xdotool, and runs itself under xvfb-run when no DISPLAY is set.
#
#   bench/ui/startup.sh [path/to/velkori] [runs]
set -euo pipefail
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi
top="$(cd "$(dirname "$0")/../.." && pwd)"
binary="$(realpath "${1:-$top/build-release/src/velkori}")"
runs="${2:-7}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/empty" "$work/many"
/usr/bin/python3 - "$work/many" <<'PY'
import math, sys
folder = sys.argv[1]
for k in range(2000):
    t = 0.06 + (k % 13) * 0.01
    n = 40 + k % 60
    xs = [0.5 * (1 - math.cos(math.pi * i / n)) for i in range(n + 1)]
    yt = lambda x: 5 * t * (0.2969 * math.sqrt(x) - 0.1260 * x - 0.3516 * x**2 + 0.2843 * x**3 - 0.1015 * x**4)
    pts = [(x, yt(x)) for x in reversed(xs)] + [(x, -yt(x)) for x in xs[1:]]
    with open(f"{folder}/p{k:04d}.dat", "w", newline="\r\n") as f:
        f.write(f"Profil {k:04d} ({t:.2f})\n")
        f.writelines(f"{x:.6f} {y:.6f}\n" for x, y in pts)
PY

# Milliseconds from launch until the main window is mapped.
time_to_window() {
  local folder=$1 start end pid
  start=$(date +%s%N)
  (cd "$folder" && exec "$binary") >/dev/null 2>"$work/stderr" &
  pid=$!
  until xdotool search --onlyvisible --name "Quelmar's Velkori" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "velkori ended before showing its window:" >&2; cat "$work/stderr" >&2; exit 1; }
    sleep 0.002
  done
  end=$(date +%s%N)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

time_to_window "$work/empty" >/dev/null # warm the caches once
empty=$(for _ in $(seq "$runs"); do time_to_window "$work/empty"; done | median)
many=$(for _ in $(seq "$runs"); do time_to_window "$work/many"; done | median)
echo "start-up to shown window, median of $runs runs:"
echo "  empty folder:        ${empty} ms"
echo "  2,000 profile files: ${many} ms"
awk -v a="$many" -v b="$empty" 'BEGIN { printf "  ratio:               %.2f\n", a / b }'
