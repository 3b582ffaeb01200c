#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the whole CTest suite
# (unit, gui under Xvfb, print through the test run's own CUPS scheduler, dxf
# read back with ezdxf), the unit tests again under address and undefined
# sanitizers, and the fuzzers (coordinate files, rib sets, nester) for a bounded time.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
bash "$top/scripts/install-deps.sh" test

echo "== Build with warnings as errors, run all tests"
cmake -S "$top" -B "$top/build-test" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELKORI_WERROR=ON \
  -DVELKORI_PACKAGE_TESTS=ON >/dev/null
cmake --build "$top/build-test" -j "$jobs"
(cd "$top/build-test" &&
  xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" ctest --output-on-failure -j 1)

echo "== Unit tests under address and undefined sanitizers"
cmake -S "$top" -B "$top/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELKORI_WERROR=ON \
  -DVELKORI_SANITIZE=ON -DVELKORI_GUI_TESTS=OFF -DVELKORI_BENCH=OFF >/dev/null
cmake --build "$top/build-asan" -j "$jobs"
(cd "$top/build-asan" &&
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --output-on-failure -L unit)

echo "== Fuzzing the coordinate-file readers, the rib-set file and the nester"
# The script configures its own clang build with the fuzzing instrumentation.
bash "$top/tests/fuzz/run-fuzz.sh" "$top/build-fuzz" "${VELKORI_FUZZ_SECONDS:-60}"
