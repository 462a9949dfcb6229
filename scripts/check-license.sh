#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists the source files whose first lines do not name the licence
# (SPDX-License-Identifier: GPL-3.0-or-later); fails if there are any.
cd "$(dirname "$0")/.." || exit 1
status=0
for f in $(git ls-files '*.cpp' '*.h' '*.h.in' '*.sh' '*.cmake' 'CMakeLists.txt' '*/CMakeLists.txt' \
           .ci/run debian/rules); do
  head -n 2 "$f" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || { echo "$f"; status=1; }
done
exit $status
