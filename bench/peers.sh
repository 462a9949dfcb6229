#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Vorn beside Maxima on the same formulas, in process, best of seven: every
# family of the growth table at every n where Vorn gives a result, and the
# expansions inside other formulas. Maxima is timed only when it is installed
# (Debian's maxima); otherwise its column says so.
#   sh bench/peers.sh [--summary] [build-bench/vorn_scaling]
# --summary: one line a family, at the n where Vorn is furthest behind or
# least ahead, and the expansions inside other formulas.
summary=false
if [ "$1" = --summary ]; then
  summary=true
  shift
fi
scaling=${1:-build-bench/vorn_scaling}
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
{
  "$scaling" --formulas
  for f in '(2*x-3*y+1)^13' '(a+b)^20/2' '3*(a+b)^25/7' 'rac(2)*(a+b)^11' \
    '(x+1)^10*(x-1)^10/(x^2+1)' '(e+x)^16' '(x+i)^16'; do
    printf 'autres\t-\t%s\n' "$f"
  done
} >"$work/list"
cut -f3 "$work/list" | "$scaling" --times | cut -f1 >"$work/vorn"
if command -v maxima >/dev/null 2>&1; then
  # The same formula for Maxima: i, e and pi are %i, %e and %pi, rac is sqrt.
  {
    # Its clock ticks every 10 ms: a round repeats the expansion for 0.2 s.
    echo 'rounds(f, reps) := block([s: elapsed_real_time()],'
    echo '  for k: 1 thru reps do expand(f), elapsed_real_time() - s)$'
    echo 'timeit(f) := block([reps: 1, best: 1e9],'
    echo '  while rounds(f, reps) < 0.2 do reps: 2 * reps,'
    echo '  for r: 1 thru 7 do best: min(best, rounds(f, reps) / reps),'
    echo '  1000 * best)$'
    cut -f3 "$work/list" | sed -e 's/\bi\b/%i/g; s/\be\b/%e/g; s/\bpi\b/%pi/g; s/rac(/sqrt(/g' |
      while IFS= read -r f; do echo "print(timeit('($f)))\$"; done
  } >"$work/batch.mac"
  maxima --very-quiet --batch="$work/batch.mac" 2>/dev/null |
    sed -n 's/^ *\([0-9][0-9.e-]*\) *$/\1/p' >"$work/maxima"
else
  sed 's/.*/non installé/' "$work/vorn" >"$work/maxima"
fi
echo '| family | n | Vorn ms | Maxima ms | Vorn/Maxima |'
echo '|---|---|---|---|---|'
paste "$work/list" "$work/vorn" "$work/maxima" |
  awk -F'\t' -v summary=$summary '
    { m = ($5 + 0 > 0) ? sprintf("%.4f", $5) : $5
      r = ($5 + 0 > 0) ? $4 / $5 : -1
      row = sprintf("| %s | %s | %s | %s | %s |", ($1 == "autres" ? $3 : $1), $2, $4, m,
                    r < 0 ? "–" : sprintf("%.2f", r)) }
    summary == "false" { print row; next }
    $1 == "autres" { others[++count] = row; next }
    !($1 in worst) { order[++families] = $1 }
    !($1 in worst) || r > worst[$1] { worst[$1] = r; line[$1] = row }
    END { for (k = 1; k <= families; ++k) print line[order[k]]
          for (k = 1; k <= count; ++k) print others[k] }'
