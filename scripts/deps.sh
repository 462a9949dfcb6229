#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages Vorn needs that are missing (as root), or
# prints the apt-get line to run.
PACKAGES="build-essential cmake googletest libgtest-dev libbenchmark-dev qt6-base-dev \
fonts-liberation fonts-dejavu-core clang libclang-rt-14-dev locales appstream \
desktop-file-utils qt6-translations-l10n libflint-dev libflint-arb-dev libgmp-dev"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q && apt-get install -y -q --no-install-recommends $missing
else
  echo "Paquets manquants. Installez-les avec :"
  echo "  sudo apt-get install$missing"
  exit 1
fi
