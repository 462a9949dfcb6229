#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every source file that lacks it the licence line, first (after a
# script's #! line): "// SPDX-License-Identifier: GPL-3.0-or-later" in C++,
# "# ..." in CMake and shell.
cd "$(dirname "$0")/.." || exit 1
for f in $(sh scripts/check-license.sh); do
  case "$f" in
    *.cpp | *.h | *.h.in) line='// SPDX-License-Identifier: GPL-3.0-or-later' ;;
    *) line='# SPDX-License-Identifier: GPL-3.0-or-later' ;;
  esac
  if head -n 1 "$f" | grep -q '^#!'; then
    sed -i "1a $line" "$f"
  else
    sed -i "1i $line" "$f"
  fi
done
