#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes every text output of one vorn program over a file of formulas into a
# folder, so that two builds can be compared with diff -r:
#   sh bench/compare_outputs.sh build/vorn formulas.txt out/
# The modes: -x, -a, -xa, -t, -t -x, --latex -x, --mathml -x, -x --steps,
# and the SVG picture of each formula as read and as calculated.
vorn=$1
formulas=$2
out=$3
mkdir -p "$out" || exit 1
run() {
  name=$1
  shift
  "$vorn" "$@" - <"$formulas" >"$out/$name.txt" 2>&1
  echo "status $?" >>"$out/$name.txt"
}
run exact -x
run approx -a
run exact-approx -xa
run tree -t
run tree-exact -t -x
run latex -x --latex
run mathml -x --mathml
run steps -x --steps
: >"$out/svg.txt"
while IFS= read -r f; do
  for mode in "" -x; do
    rm -f "$out/p.svg"
    "$vorn" $mode --svg "$out/p.svg" -- "$f" >/dev/null 2>&1
    echo "== $mode $f" >>"$out/svg.txt"
    [ -f "$out/p.svg" ] && cat "$out/p.svg" >>"$out/svg.txt"
  done
done <"$formulas"
rm -f "$out/p.svg"
