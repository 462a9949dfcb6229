#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists the sources that clang-format would change; fails if there are any.
cd "$(dirname "$0")/.." || exit 1
status=0
for f in $(git ls-files '*.cpp' '*.h'); do
  clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || { echo "$f"; status=1; }
done
exit $status
