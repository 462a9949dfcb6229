#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages Vorn needs that are missing (as root), or
# prints the apt-get line to run as root. With --dev, also the development
# tools: clang-format 14 for the format check, Xvfb and ImageMagick for
# screenshots of the window, valgrind.
PACKAGES="build-essential cmake googletest libgtest-dev libbenchmark-dev qt6-base-dev \
libxcb1-dev fonts-liberation fonts-dejavu-core clang libclang-rt-14-dev locales appstream \
desktop-file-utils qt6-translations-l10n libflint-dev libflint-arb-dev libgmp-dev \
libharfbuzz-dev pkg-config fonts-texgyre-math"
DEV_PACKAGES="clang-format xvfb xauth imagemagick valgrind katex"
[ "$1" = "--dev" ] && PACKAGES="$PACKAGES $DEV_PACKAGES"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q && apt-get install -y -q --no-install-recommends $missing
else
  echo "Paquets manquants. Installez-les en tant que root :"
  echo "  apt-get install$missing"
  exit 1
fi
