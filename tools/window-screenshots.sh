#!/usr/bin/env bash
# Saves a picture of every window as the layout test checks it: at the
# desktop's default font, at 12 and 14 pt, under a dark Fusion palette and
# in German. Look through them for clipped or crowded texts.
# Usage: tools/window-screenshots.sh [BUILD_DIR] [OUT_DIR]
#   BUILD_DIR  a build with tests (default: build-test, as ./test makes it)
#   OUT_DIR    where the PNGs go (default: BUILD_DIR/window-screenshots)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build-test}" && pwd)
out=${2:-$build/window-screenshots}
test_program=$build/tests/platform_test_windowLayouts
[ -x "$test_program" ] || { echo "no $test_program: build the tests first (./test)" >&2; exit 1; }
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
QT_QPA_PLATFORM=offscreen RECALLO_SCREENSHOTS=$out "$test_program" >"$out/test.log" 2>&1 ||
  { cat "$out/test.log" >&2; echo "the layout test failed; pictures so far are in $out" >&2; exit 1; }
ls "$out"/*.png | wc -l | xargs printf '%s pictures in '"$out"'\n'
