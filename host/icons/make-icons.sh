#!/usr/bin/env bash
# Renders the application icon, drawn once in scalable.svg (a teal tile
# holding a score sheet with a tick), to the PNG sizes that desktops and the
# window ask for. The same picture at every size; needs rsvg-convert
# (librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"

for size in 16 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" scalable.svg --output "${size}x${size}.png"
done
