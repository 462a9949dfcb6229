#!/bin/sh
# Fails when a folder includes a folder above it, or when Qt is included below
# the shell. The layers, bottom first:
#   tree <- reader, display, approx, arith <- rewrite <- exact <- shell
cd "$(dirname "$0")/.." || exit 1

level() {
  case "$1" in
    tree) echo 0 ;;
    reader | display | approx | arith) echo 1 ;;
    rewrite) echo 2 ;;
    exact) echo 3 ;;
    shell) echo 4 ;;
    *) echo "" ;;
  esac
}

status=0
for folder in tree reader display approx arith rewrite exact shell; do
  own=$(level "$folder")
  for f in $(git ls-files "$folder/*.cpp" "$folder/*.h"); do
    for used in $(sed -n 's|^#include "\([a-z_]*\)/.*|\1|p' "$f" | sort -u); do
      other=$(level "$used")
      if [ -n "$other" ] && [ "$other" -gt "$own" ]; then
        echo "$f: $folder includes $used, a layer above it"
        status=1
      fi
    done
    if [ "$folder" != shell ] && grep -q '^#include <Q' "$f"; then
      echo "$f: Qt below the shell"
      status=1
    fi
  done
done
exit $status
