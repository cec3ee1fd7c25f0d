#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, address and undefined sanitizers) and runs
# each on its seed corpus for FUZZ_SECONDS (60 by default). A crash fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
build_dir=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVANTRO_FUZZ=ON >/dev/null
cmake --build "$build_dir" --target fuzzers
[ -f "$build_dir/fuzzers.txt" ] || { echo "no fuzz targets"; exit 0; }
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# Each runs with the runtime's defaults of every sanitized program.
core/testing/sanitizer-options.sh "$build_dir/fuzz" -- -runs=0
export QT_QPA_PLATFORM=offscreen
while read -r name corpus max_len; do
  work="$build_dir/corpus/$name"
  mkdir -p "$work"
  echo "fuzzing $name for ${seconds}s"
  "$build_dir/fuzz/$name" -max_total_time="$seconds" -print_final_stats=1 \
    ${max_len:+-max_len="$max_len"} -artifact_prefix="$build_dir/" "$work" "$corpus" 2>&1 |
    tail -n 15
done < "$build_dir/fuzzers.txt"
