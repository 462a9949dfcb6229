#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a clean copy of the checkout's files, checks
# it with lintian and leaves vorn_VERSION_ARCH.deb in the folder given
# (build-package by default). Run as root, it first installs the packaging
# tools and the build dependencies that debian/control names.
set -e
cd "$(dirname "$0")/.."
out=$(pwd)/${1:-build-package}
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q >/dev/null
  apt-get install -y -q --no-install-recommends dpkg-dev debhelper fakeroot lintian >/dev/null
  apt-get build-dep -y -q ./ >/dev/null
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/vorn"
git ls-files -z | tar --null -T - -cf - | tar -xf - -C "$work/vorn"
(cd "$work/vorn" && dpkg-buildpackage -us -uc -b)
mkdir -p "$out"
rm -f "$out"/vorn*
cp "$work"/*.deb "$work"/*.changes "$work"/*.buildinfo "$out"/
lintian --fail-on error,warning --info "$out"/vorn_*.changes
ls "$out"/vorn_*.deb
