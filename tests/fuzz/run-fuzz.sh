#!/bin/sh
# Builds the fuzzers with clang and runs them for a bounded time in all:
# the coordinate file reader, the rib-set file with the ribs built from it,
# and the nester, each a third of the time.
#   tests/fuzz/run-fuzz.sh <build-dir> <seconds>
# The build folder should be one of its own: it is configured for clang with
# the fuzzing instrumentation. Exits non-zero when a fuzzer finds anything;
# the offending input is then left in <build-dir>/fuzz-artifacts/<fuzzer>/.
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
cmake --build "$build" --target tst_fuzz_profil_reader tst_fuzz_rib_set tst_fuzz_nesting -j2

# Each fuzzer gets a third of the time, at least a second.
share=$((seconds / 3))
[ "$share" -ge 1 ] || share=1

# fuzz NAME MAX_LEN [libFuzzer options...]: runs tst_fuzz_NAME on a copy of
# its corpus (libFuzzer adds what it finds to the corpus folder).
fuzz() {
  name=$1
  max_len=$2
  shift 2
  corpus="$build/fuzz-corpus/$name"
  artifacts="$build/fuzz-artifacts/$name"
  mkdir -p "$corpus" "$artifacts"
  if [ -d "$here/corpus/$name" ]; then
    cp "$here/corpus/$name"/* "$corpus"/
  fi
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/tests/fuzz/tst_fuzz_$name" \
    -max_total_time="$share" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$artifacts/" -print_final_stats=1 "$@" "$corpus"
}

fuzz profil_reader 4096 -dict="$here/profil.dict"
fuzz rib_set 8192 -dict="$here/rib_set.dict"
fuzz nesting 2048
