#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs every test.
set -e
cd "$(dirname "$0")/.."
sh scripts/deps.sh
cmake --preset dev >/dev/null
cmake --build build -j"${JOBS:-$(nproc)}"
QT_QPA_PLATFORM=offscreen ctest --preset dev -j"${JOBS:-$(nproc)}"
