#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the README's growth table from vorn_scaling, and its table of peers
# from bench/peers.sh --summary, each between its two marker lines
# (<!-- growth table --> ... <!-- end -->, <!-- peers table --> ... <!-- end -->).
#   sh bench/growth_table.sh [build-bench/vorn_scaling]
cd "$(dirname "$0")/.." || exit 1
scaling=${1:-build-bench/vorn_scaling}
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
"$scaling" >"$work/growth" || exit 1
sh bench/peers.sh --summary "$scaling" >"$work/peers" || exit 1
awk -v growth="$work/growth" -v peers="$work/peers" '
  function put(file,   line) { while ((getline line < file) > 0) print line; close(file) }
  /^<!-- growth table -->$/ { print; put(growth); skip = 1; next }
  /^<!-- peers table -->$/ { print; put(peers); skip = 1; next }
  /^<!-- end -->$/ { skip = 0 }
  !skip { print }
' README.md >"$work/README.md" && cp "$work/README.md" README.md
