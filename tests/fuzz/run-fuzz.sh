#!/bin/sh
# Builds the coordinate file fuzzers (the single-rib window's reader and the
# geometry path's airfoil reader) with clang and runs each for a bounded time.
#   tests/fuzz/run-fuzz.sh <build-dir> <seconds>
# The build folder should be one of its own: it is configured for clang with
# the fuzzing instrumentation. Exits non-zero when the fuzzer finds anything;
# the offending input is then left in <build-dir>/fuzz-artifacts/.
set -eu

if [ $# -ne 2 ]; then
  echo "usage: $0 <build-dir> <seconds>" >&2
  exit 2
fi
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)

# Instrument the libraries under test too, not only the fuzz target itself.
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$repo" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" \
  -DVELKORI_FUZZ=ON -DVELKORI_GUI_TESTS=OFF -DVELKORI_BENCH=OFF
cmake --build "$build" --target tst_fuzz_profil_reader tst_fuzz_airfoil_reader -j2

artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"

# Runs one target on a copy of its seeds: libFuzzer adds what it finds to
# the corpus folder.
fuzz() { # target seeds dictionary
  corpus="$build/fuzz-corpus/$1"
  mkdir -p "$corpus"
  cp "$here/$2"/* "$corpus"/
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/tests/fuzz/tst_fuzz_$1" \
    -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -dict="$here/$3" -artifact_prefix="$artifacts/$1-" -print_final_stats=1 \
    "$corpus"
}

fuzz profil_reader corpus profil.dict
fuzz airfoil_reader corpus-airfoil airfoil.dict
