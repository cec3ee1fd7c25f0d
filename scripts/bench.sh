#!/usr/bin/env bash
# Builds optimised and runs every benchmark (or those named) and prints their figures.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=build-release BUILD_TYPE=Release scripts/build.sh
for b in build-release/bench/*; do
  if [ $# -eq 0 ] || [[ " $* " == *" $(basename "$b") "* ]]; then
    echo "== $(basename "$b")"
    QT_QPA_PLATFORM=offscreen "$b"
  fi
done
