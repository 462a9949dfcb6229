#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The écriture usuelle's LaTeX compiles: every line that vorn --usuel --latex
# writes for the corpus and a set of random formulas (-x, -xa, -a and the
# formula alone) is typeset by KaTeX in strict mode, which refuses what LaTeX
# itself would not take. Skipped (77) without Node.js or Debian's katex.
#   usual_latex_compiles.sh VORN CORPUS RANDOM_FORMULAS_PY
vorn=$1 corpus=$2 generator=$3
here=$(dirname "$0")
command -v node >/dev/null 2>&1 || exit 77
[ -f /usr/share/nodejs/katex/package.json ] || exit 77
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
cp "$corpus" "$dir/formulas.txt"
if command -v python3 >/dev/null 2>&1; then
  python3 "$generator" 1000 11 >> "$dir/formulas.txt" || exit 1
fi
for mode in -x -xa -a ""; do
  "$vorn" --usuel --latex $mode - < "$dir/formulas.txt" >> "$dir/latex.txt" 2>/dev/null
done
node "$here/typeset.js" < "$dir/latex.txt"
