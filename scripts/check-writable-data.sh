#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when an object file of the engine libraries (tree, reader, display,
# approx, arith, rewrite, exact) holds writable data other than the node pool:
# the state of a calculation belongs to its command (tree/command.h) and the
# math font to the program that loads it. Data that is relocated once at load
# and read-only after (.data.rel.ro: tables of function pointers, typeinfo)
# and the compiler's references to the exception personality are not counted.
#   sh scripts/check-writable-data.sh [BUILD_DIR]   (default: build)
cd "$(dirname "$0")/.." || exit 1
build=${1:-build}
status=0
for lib in tree reader display approx arith rewrite exact; do
  archive="$build/$lib/libvorn_$lib.a"
  if [ ! -f "$archive" ]; then
    echo "$archive: not built" >&2
    status=1
    continue
  fi
  found=$(objdump -t "$archive" | c++filt | awk -v lib="$lib" '
    /^In archive/ { next }
    /file format/ { object = $1; sub(/:$/, "", object); next }
    $3 == "O" || $2 == "O" {
      section = ($3 == "O") ? $4 : $3
      if (section !~ /^\.(data|bss|tdata|tbss)/) next
      if (section ~ /^\.data\.rel\.ro/ || section ~ /DW\.ref\./) next
      name = $0
      sub(/^.*\t[0-9a-f]+ +/, "", name)
      if (lib "/" object == "tree/node_store.cpp.o" && name == pool) next
      print lib "/" object " " section " " name
    }' pool='vorn::(anonymous namespace)::thePool')
  if [ -n "$found" ]; then
    echo "$found"
    status=1
  fi
done
[ "$status" -eq 0 ] || echo "writable data in the engine libraries: only the node pool may have it" >&2
exit "$status"
