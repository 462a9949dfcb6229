#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and starts Vorn (extra arguments go to vorn).
set -e
cd "$(dirname "$0")/.."
sh scripts/deps.sh
cmake --preset dev >/dev/null
cmake --build build -j"$(nproc)"
exec ./build/vorn "$@"
