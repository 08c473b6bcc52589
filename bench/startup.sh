#!/usr/bin/env bash
# Start-up, memory and idle behaviour of the real program against its
# floors, built in the same tree: an empty Qt window, and the text floor,
# the same window drawing 30 lines of text (fonts are what any window with
# text pays). Launches alternate between them (interleaved, so load from
# other work on the machine hits all alike), each with a fresh HOME and no
# session bus, on its own Xvfb without a window manager. Prints the
# medians, the ratios to the text floor and to the empty window, and the
# load average before and after.
#
#   bench/startup.sh [-b BUILD_DIR] [-n RUNS] [-s WxH] [-i IDLE_SECONDS] [-p PHRASE_FILE] [-c CARDS_FILE] [-r PROGRAM]
#
# -p starts the program with that file as its phrase table (say a saved
# table of a million rows); the floor is still the empty window.
# -c adds a third launch each round, the program with that file as its
# card memory (cards.tsv), and its ratio to the program without one.
# -r measures another build of the program (an older one, to compare).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build-test
runs=10
screen=1440x900
idle=5
phrases=
cards=
program=
while getopts "b:n:s:i:p:c:r:" opt; do
  case $opt in
    b) build=$OPTARG ;;
    n) runs=$OPTARG ;;
    s) screen=$OPTARG ;;
    i) idle=$OPTARG ;;
    p) phrases=$(realpath "$OPTARG") ;;
    c) cards=$(realpath "$OPTARG") ;;
    r) program=$(realpath "$OPTARG") ;;
    *) exit 2 ;;
  esac
done
probe=$build/bench/startup_probe
program=${program:-$build/recallo}
for f in "$probe" "$build/bench/empty_window" "$build/bench/text_window" "$program"; do
  [ -x "$f" ] || { echo "missing $f: build with cmake --build $build" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
. "$here/bench/private_xvfb.sh"
start_private_xvfb "$work" "$screen"

launch() {  # name title program...
  local name=$1 title=$2; shift 2
  local home; home=$(mktemp -d "$work/home.XXXX")
  mkdir -p "$home/.config/recallo" "$home/Documents" "$home/run"
  chmod 700 "$home/run"
  [ -n "$phrases" ] && [ "$name" != empty ] && [ "$name" != text ] && cp "$phrases" "$home/.config/recallo/recallophrases.txt"
  if [ "$name" = recallo_cards ]; then
    mkdir -p "$home/.local/share/recallo"
    cp "$cards" "$home/.local/share/recallo/cards.tsv"
  fi
  local line
  line=$(env -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY HOME="$home" XDG_CONFIG_HOME="$home/.config" \
         XDG_DATA_HOME="$home/.local/share" \
         XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=xcb "$probe" "$title" "$idle" "$@")
  echo "$name $line" >>"$work/results"
  echo "$name $line"
  rm -rf "$home"
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for i in $(seq "$runs"); do
  # Alternate which goes first, so none always follows another.
  if [ $((i % 2)) -eq 1 ]; then
    launch empty Empty "$build/bench/empty_window"
    launch text Text "$build/bench/text_window"
    launch recallo Recallo "$program"
    [ -z "$cards" ] || launch recallo_cards Recallo "$program"
  else
    [ -z "$cards" ] || launch recallo_cards Recallo "$program"
    launch recallo Recallo "$program"
    launch text Text "$build/bench/text_window"
    launch empty Empty "$build/bench/empty_window"
  fi
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

python3 - "$work/results" "$screen" "$runs" "$phrases" "$load_before" "$load_after" <<'PY'
import sys, statistics
rows = {}
for line in open(sys.argv[1]):
    name, *pairs = line.split()
    values = dict(p.split("=") for p in pairs)
    for k, v in values.items():
        rows.setdefault(name, {}).setdefault(k, []).append(float(v))
print(f"\nscreen {sys.argv[2]}, {sys.argv[3]} interleaved launches each" +
      (f", phrase file {sys.argv[4]}" if sys.argv[4] else "") + "; medians")
print(f"load average (1, 5, 15 min) before {sys.argv[5]}, after {sys.argv[6]}")
cards = "recallo_cards" in rows
def ratio(a, b):
    return f"{a / b:.2f}" if b else "-"
print(f"{'measure':24} {'empty window':>14} {'text floor':>12} {'recallo':>12} {'to text':>8} {'to empty':>9}" +
      (f" {'with cards':>12} {'to recallo':>10}" if cards else ""))
for key in rows["empty"]:
    e = statistics.median(rows["empty"][key])
    t = statistics.median(rows["text"][key])
    r = statistics.median(rows["recallo"][key])
    line = f"{key:24} {e:14.2f} {t:12.2f} {r:12.2f} {ratio(r, t):>8} {ratio(r, e):>9}"
    if cards:
        c = statistics.median(rows["recallo_cards"][key])
        line += f" {c:12.2f} {ratio(c, r):>10}"
    print(line)
PY
