#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the README's growth table afresh from vorn_scaling (the bench preset,
# a Release build): the lines between the table's two markers are replaced.
# Run it on an idle machine: the table gives times.
set -e
cd "$(dirname "$0")/.."
scaling=${1:-build-bench/vorn_scaling}
table=$(mktemp)
trap 'rm -f "$table" README.md.new' EXIT
"$scaling" > "$table"
awk -v table="$table" '
  /^<!-- growth table/ { print; while ((getline line < table) > 0) print line; skip = 1; next }
  /^<!-- end of the growth table -->/ { skip = 0 }
  !skip { print }' README.md > README.md.new
grep -q '^<!-- end of the growth table -->' README.md.new
mv README.md.new README.md
