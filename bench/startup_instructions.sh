#!/usr/bin/env bash
# Instructions executed from start to the first painted window, by
# callgrind: the program against the text floor (bench/text_window.cpp),
# alternating, each with a fresh HOME and no session bus on a private
# Xvfb. Two counts each:
# - to the first paint: the program makes its hidden windows (the Setup
#   window first) right after the Control Panel's first paint, so its count
#   is dumped as the Setup window's constructor is entered; the floor does
#   nothing after its first paint, so its count is the one below;
# - to idle: until the window is mapped and the process has used no CPU
#   for four seconds, all that start-up does, the hidden windows included.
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
      valgrind --tool=callgrind --callgrind-out-file="$work/$name.%p" --dump-before='Window2::Window2*' \
      "$binary" >/dev/null 2>&1 &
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
  # The first dump ends at the first paint, the dumps together at idle.
  local dumps; dumps=$(ls -v "$work/$name.$pid".* 2>/dev/null)
  local first; first=$(echo "$dumps" | head -n1)
  local painted; painted=$(awk '/^summary:|^totals:/ {print $2; exit}' "$first")
  local total=0 dump
  for dump in $dumps; do
    total=$((total + $(awk '/^summary:|^totals:/ {print $2; exit}' "$dump")))
  done
  echo "$name $painted $total" | tee -a "$work/results"
  if [ "$name" = recallo ]; then
    cp "$first" "$work/recallo.last"
    # KEEP_DUMP=FILE keeps the program's dump to its first paint for callgrind_annotate.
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
    name, painted, idle = line.split()
    rows.setdefault(name, []).append((int(painted), int(idle)))
for i, what in enumerate(["to the first paint", "to idle (the hidden windows too)"]):
    t = statistics.median(v[i] for v in rows["text"])
    r = statistics.median(v[i] for v in rows["recallo"])
    print(f"instructions {what}: text floor {t/1e6:.1f} M, recallo {r/1e6:.1f} M, ratio {r/t:.2f}")
PY
# What the single-instance socket and the D-Bus watches cost in the start
# (inclusive instructions; D-Bus is absent here, as in the timed benchmark).
echo "inclusive instructions in the start of recallo:"
callgrind_annotate --inclusive=yes --threshold=100 "$work/recallo.last" 2>/dev/null |
  grep -E "SingleInstance::claim|ScreenLockWatch|QDBusConnection::sessionBus|App::Event_Open|QApplication::QApplication|QIcon" |
  head -n 12 || true
