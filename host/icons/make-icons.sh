#!/usr/bin/env bash
# Draws the application icon with ImageMagick: a teal tile holding a score
# sheet with a tick. The small sizes drop the sheet's lines, which would only
# blur at 16 and 32 pixels. Writes the PNGs and the raw RGBA pixels of the
# 16-pixel icon that the window icon is compiled from.
set -euo pipefail
cd "$(dirname "$0")"

# Drawn at 1024 pixels and scaled down, so edges come out smooth.
tile='fill #1f8a7a roundrectangle 32,32 992,992 200,200'
sheet='fill #ffffff roundrectangle 232,168 792,856 56,56'
lines='stroke #9cc9c1 stroke-width 40 stroke-linecap round line 332,324 692,324 line 332,444 692,444 line 332,564 540,564'
tick='fill none stroke #f4a63a stroke-width 88 stroke-linecap round stroke-linejoin round polyline 520,708 620,800 840,560'
big_tick='fill none stroke #ffffff stroke-width 150 stroke-linecap round stroke-linejoin round polyline 250,540 430,730 780,330'

draw() {
  local size=$1 picture=$2 output=$3
  convert -size 1024x1024 xc:none -draw "$picture" \
    -filter Lanczos -resize "${size}x${size}" -strip "PNG32:$output"
}

draw 256 "$tile $sheet $lines $tick" 256x256.png
draw 128 "$tile $sheet $lines $tick" 128x128.png
draw 32 "$tile $big_tick" 32x32.png
draw 16 "$tile $big_tick" 16x16.png
convert 16x16.png -depth 8 rgba:16x16.rgba
