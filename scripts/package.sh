#!/usr/bin/env bash
# Installs what is missing, builds Velkori as a Release build with Debian's
# hardening flags in its own folder, and makes the Debian package there with
# CPack. Prints the package's path last.
#
#   bash scripts/package.sh [build-folder]      (default: build-package)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$top/build-package}")"
bash "$top/scripts/install-deps.sh" package >&2

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVELKORI_TESTS=OFF -DVELKORI_BENCH=OFF -DVELKORI_PACKAGE=ON \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >&2
cmake --build "$build" -j "$(nproc)" >&2
(cd "$build" && cpack -G DEB >&2)
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
echo "$build/velkori_${version}_$(dpkg --print-architecture).deb"
