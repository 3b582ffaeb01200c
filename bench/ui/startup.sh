#!/usr/bin/env bash
# Start-up time of the Release build: from the start of the process to the
# main window shown on the X display, in a working folder of 2,000 profile
# files and in an empty one, beside the floor: a bare Qt Widgets window that
# lists the same printers (bench_startup_floor, built from this folder). The
# profile files come from make_profiles (tests/support) of the same build.
# Prints the median of several runs of each and the ratios. Needs xdotool, and
# runs itself under xvfb-run when no DISPLAY is set. Without CUPS_SERVER in the
# environment it starts the test run's own print service (as root), so that
# every program sees the same two printers.
#
#   bench/ui/startup.sh [path/to/velkori] [runs] [path/to/bench_startup_floor] \
#     [path/to/make_profiles]
set -euo pipefail
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi
top="$(cd "$(dirname "$0")/../.." && pwd)"
binary="$(realpath "${1:-$top/build-release/src/velkori}")"
runs="${2:-7}"
floor="$(realpath "${3:-$(dirname "$binary")/../bench/ui/bench_startup_floor}")"
make_profiles="$(realpath "${4:-$(dirname "$binary")/../tests/support/make_profiles}")"
work="$(mktemp -d)"
service=""
cleanup() {
  if [ -n "$service" ]; then
    "$top/tests/print/print-service.sh" stop "$service" >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

if [ -z "${CUPS_SERVER:-}" ]; then
  service="$work/cups"
  "$top/tests/print/print-service.sh" start "$service" >/dev/null
  export CUPS_SERVER="$service/cups.sock"
fi

mkdir -p "$work/empty" "$work/many"
# Symmetric sections 6 to 18 % thick with 81 to 199 points, from the tests'
# profile generator.
awk 'BEGIN {
  for (k = 0; k < 2000; k++) {
    t = 6 + k % 13
    printf "p%04d.dat 00%02d %d Profil %04d (0.%02d)\n", k, t, 2 * (40 + k % 60) + 1, k, t
  }
}' | "$make_profiles" - "$work/many"

# Milliseconds from launch until the window named $3 is mapped.
time_to_window() {
  local program=$1 folder=$2 title=$3 start end pid
  start=$(date +%s%N)
  (cd "$folder" && exec "$program") >/dev/null 2>"$work/stderr" &
  pid=$!
  until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "$program ended before showing its window:" >&2; cat "$work/stderr" >&2; exit 1; }
    sleep 0.002
  done
  end=$(date +%s%N)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

velkori="Quelmar's Velkori"
bare="Velkori start-up floor"
time_to_window "$floor" "$work/empty" "$bare" >/dev/null # warm the caches once
time_to_window "$binary" "$work/empty" "$velkori" >/dev/null
# The three kinds take turns, so that a slower moment of the machine falls on all alike.
: >"$work/floor" && : >"$work/empty-ms" && : >"$work/many-ms"
for _ in $(seq "$runs"); do
  time_to_window "$floor" "$work/empty" "$bare" >>"$work/floor"
  time_to_window "$binary" "$work/empty" "$velkori" >>"$work/empty-ms"
  time_to_window "$binary" "$work/many" "$velkori" >>"$work/many-ms"
done
base=$(median <"$work/floor")
empty=$(median <"$work/empty-ms")
many=$(median <"$work/many-ms")
echo "start-up to shown window, median of $runs runs:"
echo "  floor (bare Qt window listing the printers): ${base} ms"
echo "  Velkori, empty folder:                       ${empty} ms"
echo "  Velkori, 2,000 profile files:                ${many} ms"
awk -v f="$base" -v e="$empty" -v m="$many" 'BEGIN {
  printf "  empty folder / floor:                       %.2f\n", e / f
  printf "  2,000 files / floor:                        %.2f\n", m / f
  printf "  2,000 files / empty folder:                 %.2f\n", m / e
}'
