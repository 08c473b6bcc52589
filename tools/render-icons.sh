#!/usr/bin/env bash
# Renders the hicolor PNG icons and the window icon from the one SVG.
# Run after editing resources/icons/*.svg; needs rsvg-convert (librsvg2-bin).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
icons=$here/resources/icons
svg=$(ls "$icons"/*.svg)
name=$(basename "$svg" .svg)
for size in 16 32 48 64 128 256; do
  mkdir -p "$icons/${size}x${size}"
  rsvg-convert -w "$size" -h "$size" "$svg" -o "$icons/${size}x${size}/$name.png"
done
cp "$icons/128x128/$name.png" "$here/resources/recallo.png"
