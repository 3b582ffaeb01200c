#!/usr/bin/env bash
# Installs what is missing, builds a Release build and starts Velkori on the
# example profiles with German regional settings, as its users have them (the
# default "1,5" is a number only where the decimal separator is a comma).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
bash "$top/scripts/install-deps.sh" run
cmake -S "$top" -B "$top/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVELKORI_TESTS=OFF -DVELKORI_BENCH=OFF >/dev/null
cmake --build "$top/build-release" --target velkori
cd "$top/examples"
unset LC_ALL LC_NUMERIC
exec env LANG=de_DE.UTF-8 "$top/build-release/src/velkori"
