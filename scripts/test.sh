#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test; then the fuzzers for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
if [ "${SKIP_FUZZ:-0}" != 1 ]; then
  scripts/fuzz.sh
fi
