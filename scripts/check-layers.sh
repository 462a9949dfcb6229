#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a folder includes a folder above it, or a folder of its own level
# that the table below does not allow, or when Qt is included outside the
# window. The layers, bottom first:
#   tree <- reader, display, approx, arith <- rewrite <- exact <- algebra <- cli
#   <- window
cd "$(dirname "$0")/.." || exit 1

level() {
  case "$1" in
    tree) echo 0 ;;
    reader | display | approx | arith) echo 1 ;;
    rewrite) echo 2 ;;
    exact) echo 3 ;;
    algebra) echo 4 ;;
    cli) echo 5 ;;
    window) echo 6 ;;
    *) echo "" ;;
  esac
}

# Includes between two folders of one level: "user:used" pairs.
SAME_LEVEL_ALLOWED="reader:approx"

status=0
for folder in tree reader display approx arith rewrite exact algebra cli window; do
  own=$(level "$folder")
  for f in $(git ls-files "$folder/*.cpp" "$folder/*.h"); do
    for used in $(sed -n 's|^#include "\([a-z_]*\)/.*|\1|p' "$f" | sort -u); do
      other=$(level "$used")
      [ -z "$other" ] || [ "$used" = "$folder" ] && continue
      if [ "$other" -gt "$own" ]; then
        echo "$f: $folder includes $used, a layer above it"
        status=1
      elif [ "$other" -eq "$own" ]; then
        case " $SAME_LEVEL_ALLOWED " in
          *" $folder:$used "*) ;;
          *) echo "$f: $folder includes $used, a folder of its own level"
             status=1 ;;
        esac
      fi
    done
    if [ "$folder" != window ] && grep -q '^#include <Q' "$f"; then
      echo "$f: Qt outside the window"
      status=1
    fi
  done
done
exit $status
