#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the program into a temporary folder and checks what a desktop
# gets from it: the entry and the AppStream record validate without a
# warning, the icons are there at every size, the manual page formats without
# a warning. Skipped (status 77) without desktop-file-validate or appstreamcli.
# Usage: validate_install.sh BUILD_DIR APP_ID
build=$1
id=$2
for tool in desktop-file-validate appstreamcli; do
  command -v $tool >/dev/null || { echo "$tool absent: skipped"; exit 77; }
done
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root/usr" >/dev/null || exit 1
share=$root/usr/share
status=0
fail() { echo "$1"; status=1; }

out=$(desktop-file-validate "$share/applications/$id.desktop" 2>&1)
[ -z "$out" ] && [ -f "$share/applications/$id.desktop" ] || fail "desktop entry: $out"

out=$(appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" 2>&1) || fail "$out"
echo "$out" | grep -q '^[EW]:' && fail "metainfo: $out"
out=$(appstreamcli validate-tree --no-net "$root" 2>&1) || fail "installed tree: $out"

for size in 16 22 24 32 48 64 128 256; do
  [ -f "$share/icons/hicolor/${size}x$size/apps/$id.png" ] || fail "no icon at $size px"
done
[ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"

man=$share/man/man1/vorn.1
[ -f "$man" ] || fail "no manual page"
if command -v groff >/dev/null; then
  out=$(groff -man -ww -z -K utf8 "$man" 2>&1)
  [ -z "$out" ] || fail "manual page: $out"
fi
exit $status
