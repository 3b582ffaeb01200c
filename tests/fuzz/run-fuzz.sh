#!/bin/sh
# Builds the fuzzers with clang and runs each for a bounded time: the two
# coordinate file readers (the single-rib window's and the geometry path's
# airfoil reader), the rib-set file with the ribs built from it, and the
# nester. Each gets half the time given, so that the four together take as
# long as the two readers did.
#   tests/fuzz/run-fuzz.sh <build-dir> <seconds>
# The build folder should be one of its own: it is configured for clang with
# the fuzzing instrumentation. Exits non-zero when a fuzzer finds anything;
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

# Instrument the libraries under test too, not only the fuzz targets themselves.
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$repo" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" \
  -DVELKORI_FUZZ=ON -DVELKORI_GUI_TESTS=OFF -DVELKORI_BENCH=OFF
cmake --build "$build" --target tst_fuzz_profil_reader tst_fuzz_airfoil_reader \
  tst_fuzz_rib_set tst_fuzz_nesting -j2

artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"
share=$((seconds / 2))
[ "$share" -ge 1 ] || share=1

# Runs one target on a copy of its seeds (libFuzzer adds what it finds to
# the corpus folder); "-" for no seeds or no dictionary.
fuzz() { # target seeds dictionary max_len
  corpus="$build/fuzz-corpus/$1"
  mkdir -p "$corpus"
  if [ "$2" != - ]; then
    cp "$here/$2"/* "$corpus"/
  fi
  dict=
  if [ "$3" != - ]; then
    dict="-dict=$here/$3"
  fi
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/tests/fuzz/tst_fuzz_$1" \
    -max_total_time="$share" -max_len="$4" -timeout=10 -rss_limit_mb=2048 \
    $dict -artifact_prefix="$artifacts/$1-" -print_final_stats=1 \
    "$corpus"
}

fuzz profil_reader corpus profil.dict 4096
fuzz airfoil_reader corpus-airfoil airfoil.dict 4096
fuzz rib_set corpus-rib-set rib_set.dict 8192
fuzz nesting - - 2048
