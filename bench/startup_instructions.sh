#!/usr/bin/env bash
# Instructions executed from start to the first painted window, by
# callgrind: the program against the text floor (bench/text_window.cpp),
# alternating, each with a fresh HOME and no session bus on a private
# Xvfb. The count is dumped once the window is mapped and the program has
# used no CPU for four seconds (its first paint done), so it holds the start
# and nothing after it.
#
#   [KEEP_DUMP=FILE] bench/startup_instructions.sh [-b BUILD_DIR] [-n RUNS] [-r PROGRAM]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build-test
runs=2
program=
while getopts "b:n:r:" opt; do
  case $opt in
    b) build=$OPTARG ;;
    n) runs=$OPTARG ;;
    r) program=$(realpath "$OPTARG") ;;
    *) exit 2 ;;
  esac
done
program=${program:-$build/recallo}
for tool in valgrind callgrind_control xdotool; do
  command -v $tool >/dev/null || { echo "needs $tool" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
. "$here/bench/private_xvfb.sh"
start_private_xvfb "$work" 1440x900

count() {  # name title program
  local name=$1 title=$2 binary=$3
  local home; home=$(mktemp -d "$work/home.XXXX")
  mkdir -p "$home/.config" "$home/Documents" "$home/run"
  chmod 700 "$home/run"
  env -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY HOME="$home" XDG_CONFIG_HOME="$home/.config" \
      XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=xcb \
      valgrind --tool=callgrind --callgrind-out-file="$work/$name.%p" "$binary" >/dev/null 2>&1 &
  local pid=$!
  xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null
  # Then until it has painted and sits idle: no CPU for four seconds.
  # (Under valgrind the first paint can come seconds after the map.)
  local before=-1 after still=0
  while [ $still -lt 4 ]; do
    after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    if [ "$after" = "$before" ]; then still=$((still + 1)); else still=0; fi
    before=$after
    sleep 1
  done
  callgrind_control -d "$pid" >/dev/null
  kill "$pid"; wait "$pid" 2>/dev/null || true
  # The first dump is the one taken at the map.
  local first; first=$(ls "$work/$name.$pid".* 2>/dev/null | sort | head -n1)
  local total; total=$(awk '/^summary:|^totals:/ {print $2; exit}' "$first")
  echo "$name $total" | tee -a "$work/results"
  if [ "$name" = recallo ]; then
    cp "$first" "$work/recallo.last"
    # KEEP_DUMP=FILE keeps the program's dump for callgrind_annotate.
    if [ -n "${KEEP_DUMP:-}" ]; then cp "$first" "$KEEP_DUMP"; fi
  fi
  rm -f "$work/$name.$pid"* ; rm -rf "$home"
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for i in $(seq "$runs"); do
  count text Text "$build/bench/text_window"
  count recallo Recallo "$program"
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
python3 - "$work/results" <<'PY'
import sys, statistics
rows = {}
for line in open(sys.argv[1]):
    name, value = line.split()
    rows.setdefault(name, []).append(int(value))
t, r = statistics.median(rows["text"]), statistics.median(rows["recallo"])
print(f"instructions to the first painted window: text floor {t/1e6:.1f} M, recallo {r/1e6:.1f} M, ratio {r/t:.2f}")
PY
# What the single-instance socket and the D-Bus watches cost in the start
# (inclusive instructions; D-Bus is absent here, as in the timed benchmark).
echo "inclusive instructions in the start of recallo:"
callgrind_annotate --inclusive=yes --threshold=100 "$work/recallo.last" 2>/dev/null |
  grep -E "SingleInstance::claim|ScreenLockWatch|QDBusConnection::sessionBus|App::Event_Open|QApplication::QApplication|QIcon" |
  head -n 12 || true
