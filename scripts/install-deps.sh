#!/usr/bin/env bash
# Installs every Debian package that the build, the programs and the tests need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ ccache pkg-config python3
  # toolkit and libraries
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev
  libsqlcipher-dev sqlcipher libzip-dev libpugixml-dev libemf2svg-dev emf2svg
  # the drawings' PNG copies written with the settings that suit them
  libpng-dev
  # tests, benchmarks and fuzzing
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  # the walk tests in a real X server with a window manager, and their screenshots
  xvfb xdotool openbox x11-utils imagemagick libxcb1-dev
  # the documents read back by a real office suite
  libreoffice-writer-nogui libreoffice-calc-nogui poppler-utils
  # the printed PDF's text read as other viewers and search tools read it
  mupdf-tools python3-pdfminer
  # the results page printed as a reader's web browser prints it
  chromium
  # Qt's own texts (standard buttons, file dialogs) in every offered language
  qt6-translations-l10n
  # fonts the drawings and reports name
  fonts-liberation2 fonts-noto-cjk
  # a decimal-comma locale, so tests prove that numbers never follow the desktop's locale
  locales
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
