#!/usr/bin/env bash
# Every program in the folders, started as the sanitizer runtime lists the options in effect
# (ASAN_OPTIONS=help=1), runs with the __tls_get_addr interceptor off (cmake/SanitizerOptions.cpp).
# Without a Qt platform a program ends as it makes its application; the arguments after -- go
# to each program (a fuzzer's -runs=0).
#   sanitizer-options.sh <folder>... [-- <argument>...]
set -u
folders=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  folders+=("$1")
  shift
done
[ $# -gt 0 ] && shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ulimit -c 0
checked=0
failed=0
for folder in "${folders[@]}"; do
  # The programs start in a folder of their own.
  folder=$(cd "$folder" && pwd) || continue
  for program in "$folder"/*; do
    [ -f "$program" ] && [ -x "$program" ] || continue
    readelf -lW "$program" 2>/dev/null | grep -q 'program interpreter' || continue
    listing=$(cd "$work" && ASAN_OPTIONS=help=1 QT_QPA_PLATFORM=none \
      timeout -s KILL 60 "$program" "$@" </dev/null 2>&1 >/dev/null)
    [ $? -eq 137 ] && echo "$program: did not end within 60 s; its listing is read as it stands"
    value=$(printf '%s\n' "$listing" | grep -A1 -x $'\tintercept_tls_get_addr' |
      sed -n 's/.*(Current Value: \(.*\))$/\1/p')
    checked=$((checked + 1))
    if [ "$value" != false ]; then
      echo "$program: intercept_tls_get_addr ${value:-not listed}"
      failed=$((failed + 1))
    fi
  done
done
echo "$checked programs, $failed with the __tls_get_addr interceptor on"
[ "$checked" -gt 0 ] && [ "$failed" -eq 0 ]
