#!/usr/bin/env bash
# Installs what is missing, builds a Release build and starts Velkori on the
# example profiles.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
bash "$top/scripts/install-deps.sh" run
cmake -S "$top" -B "$top/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVELKORI_TESTS=OFF -DVELKORI_BENCH=OFF >/dev/null
cmake --build "$top/build-release" --target velkori
cd "$top/examples"
exec "$top/build-release/src/velkori"
