#!/usr/bin/env bash
# Takes the README's screenshots on a private Xvfb: the Control Panel, a text
# card over a desktop and the Phrase Maintenance window.
# Usage: tools/screenshots.sh [BUILD_DIR] [OUT_DIR]
#   BUILD_DIR  holds the built recallo (default: build, as ./run makes it)
#   OUT_DIR    where the PNGs go (default: docs/screenshots)
# Needs xvfb, xdotool, x11-utils and imagemagick (tools/setup.sh installs
# them). No window manager runs, so the windows show without frames.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
out=$(mkdir -p "${2:-$here/docs/screenshots}" && cd "${2:-$here/docs/screenshots}" && pwd)
[ -x "$build/recallo" ] || { echo "no $build/recallo: build first (./run or cmake --build)" >&2; exit 1; }
for tool in Xvfb xdotool xwininfo import convert compare; do
  command -v $tool >/dev/null || { echo "$tool is missing: run tools/setup.sh" >&2; exit 1; }
done

tmp=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT

# Polls COMMAND until it succeeds, for at most SECONDS.
wait_for() {
  local seconds=$1; shift
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || { echo "timed out waiting for: $*" >&2; return 1; }
    sleep 0.1
  done
}

# The X server.
exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 & pids+=($!)
wait_for 10 test -s "$tmp/display"
export DISPLAY=":$(head -n1 "$tmp/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# A desktop: a backdrop and a document window drawn on it.
convert -size 1280x800 gradient:'#5b7fb8-#1c2a45' \
  -fill '#f4f4f0' -stroke '#2b2b2b' -draw 'roundrectangle 420,150 1180,700 6,6' \
  -fill '#d9dde4' -draw 'roundrectangle 420,150 1180,182 6,6' \
  -stroke none -fill '#333333' -pointsize 15 -draw "text 440,172 'Notes - Spanish vocabulary'" \
  -fill '#c8c8c8' \
  -draw 'rectangle 460,220 1080,230' -draw 'rectangle 460,250 1120,260' -draw 'rectangle 460,280 980,290' \
  -draw 'rectangle 460,330 1100,340' -draw 'rectangle 460,360 1040,370' -draw 'rectangle 460,390 900,400' \
  -draw 'rectangle 460,440 1120,450' -draw 'rectangle 460,470 1010,480' -draw 'rectangle 460,520 1060,530' \
  "$tmp/desktop.png"

# A fresh user with a few cards: yellow bold text, an automatic run.
export HOME=$tmp/home
unset XDG_CONFIG_HOME XDG_DATA_HOME
mkdir -p "$HOME/.config/recallo"
printf '%s\n' "#Window1Position 90,40" "#Mode StepThrough" "#OnscreenTime 10000" \
  "#PeriodBetweenFlashes 30000" "#PictureTextMode Text" "#RandomSeqMode StepThrough" \
  "#AutoManualMode Auto" "#RGBcolor 255,214,0" "#MyFontBold True" "#MyFontSize Normal" \
  "#MyKeepScore True" >"$HOME/.config/recallo/recallo2.txt"
printf '%s\t%s\n' "la mariposa" "the butterfly" "el relámpago" "lightning" \
  "la cosecha" "the harvest" "el puente" "the bridge" "la sabiduría" "wisdom" \
  "el amanecer" "dawn" "la tormenta" "the storm" "el susurro" "the whisper" \
  >"$HOME/.config/recallo/recallophrases.txt"

"$build/recallo" >"$tmp/recallo.log" 2>&1 & pids+=($!)
panel=$(timeout 30 xdotool search --sync --onlyvisible --name '^Recallo$' | head -n1)
display -window root "$tmp/desktop.png" || true  # sets the backdrop, yet exits 1
# Settled when two grabs a moment apart are the same.
settle() {
  local a=$tmp/settle-a.png b=$tmp/settle-b.png
  import -window root "$a"
  for _ in $(seq 50); do
    sleep 0.2
    import -window root "$b"
    [ "$(compare -metric AE "$a" "$b" null: 2>&1 || true)" = 0 ] && return 0
    mv "$b" "$a"
  done
}
shoot() { import -window "$1" "$out/$2"; echo "wrote $out/$2"; }
# Clicks at X Y in the Control Panel's content (under its menu bar).
click_panel() {
  eval "$(xdotool getwindowgeometry --shell "$panel")"
  xdotool mousemove $((X + (WIDTH - 331) / 2 + $1)) $((Y + HEIGHT - 311 + $2)) sleep 0.2 click 1
}
settle
shoot "$panel" control-panel.png

# True once more than PIXELS pixels of the screen differ from before.png.
changed() {
  import -window root "$tmp/now.png"
  local n
  n=$(compare -metric AE -fuzz 5% "$tmp/before.png" "$tmp/now.png" null: 2>&1 || true)
  [ "${n%%[!0-9]*}" -gt "$1" ] 2>/dev/null
}

# A card: Start, then wait until it shows.
import -window root "$tmp/before.png"
click_panel 57 27
wait_for 20 changed 2000 || { import -window root "$out/failed.png"; exit 1; }
settle
import -window root "$out/card-over-desktop.png"
echo "wrote $out/card-over-desktop.png"
click_panel 57 27  # Stop

# Phrases > Show Phrases, through the menu bar from the keyboard.
eval "$(xdotool getwindowgeometry --shell "$panel")"
import -window root "$tmp/before.png"
xdotool mousemove $((X + 20)) $((Y + 10)) sleep 0.2 click 1
wait_for 10 changed 500
xdotool key Right Right Return
table=$(timeout 30 xdotool search --sync --onlyvisible --name '^Phrase Maintenance$' | head -n1)
settle
shoot "$table" phrase-maintenance.png
