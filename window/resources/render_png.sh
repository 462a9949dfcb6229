#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the PNG copies of the SVG pictures (1x and 2x), so that the window
# shows its pictures even where Qt has no SVG image plugin. Needs rsvg-convert.
set -e
cd "$(dirname "$0")"
for f in buttons/*.svg; do
    rsvg-convert -w 20 -h 20 "$f" -o "${f%.svg}.png"
    rsvg-convert -w 40 -h 40 "$f" -o "${f%.svg}@2x.png"
done
rsvg-convert -w 32 -h 32 vorn.svg -o vorn.png
rsvg-convert -w 64 -h 64 vorn.svg -o vorn@2x.png
# The desktop icons, at the sizes the icon theme installs.
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert -w $size -h $size vorn.svg -o ../desktop/icons/vorn-$size.png
done
