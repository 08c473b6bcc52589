#!/usr/bin/env bash
# How long the program takes to end when asked to (SIGTERM) while a large
# phrase table is still loading, with both cores kept busy by other work.
#
#   bench/quit_during_load.sh [-b BUILD_DIR] [-n RUNS] [-r ROWS]
#
# Prints the seconds from the signal to the end of the process, one line a
# run, and checks that the phrase file was not written.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build-test
runs=5
rows=1000000
while getopts "b:n:r:" opt; do
  case $opt in
    b) build=$OPTARG ;;
    n) runs=$OPTARG ;;
    r) rows=$OPTARG ;;
    *) exit 2 ;;
  esac
done
program=$build/recallo
[ -x "$program" ] || { echo "missing $program" >&2; exit 2; }

work=$(mktemp -d)
busy=()
cleanup() {
  [ ${#busy[@]} -eq 0 ] || kill "${busy[@]}" 2>/dev/null || true
  [ -z "${xvfb:-}" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
. "$here/bench/private_xvfb.sh"
start_private_xvfb "$work"

# Accented phrases in no order: the load reads, sorts on the collator's keys
# and makes the flash list, the longest work there is.
python3 - "$rows" >"$work/phrases.txt" <<'PY'
import random, sys
random.seed(7)
letters = "abcdefghijklmnopqrstuvwxyzéèàüößç "
for i in range(int(sys.argv[1])):
    phrase = "".join(random.choice(letters) for _ in range(random.randint(6, 24)))
    print(f"{phrase}\t{i}")
PY

for _ in 1 2; do (while :; do :; done) & busy+=($!); done

for run in $(seq "$runs"); do
  home=$(mktemp -d "$work/home.XXXX")
  mkdir -p "$home/.config/recallo" "$home/run"
  chmod 700 "$home/run"
  cp "$work/phrases.txt" "$home/.config/recallo/recallophrases.txt"
  before=$(md5sum <"$home/.config/recallo/recallophrases.txt")
  env -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY HOME="$home" XDG_CONFIG_HOME="$home/.config" \
      XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=xcb \
      "$program" >/dev/null 2>&1 &
  pid=$!
  # Asked to end once its Control Panel is up and the load under way.
  for _ in $(seq 600); do
    xdotool search --pid "$pid" --name '^Recallo$' >/dev/null 2>&1 && break
    sleep 0.05
  done
  sleep 0.5
  start=$(date +%s.%N)
  kill -TERM "$pid"
  wait "$pid" || true
  end=$(date +%s.%N)
  after=$(md5sum <"$home/.config/recallo/recallophrases.txt")
  written=$([ "$before" = "$after" ] && echo unchanged || echo WRITTEN)
  awk -v run="$run" -v s="$start" -v e="$end" -v w="$written" \
      'BEGIN { printf "run %d: %.2f s to quit, phrase file %s\n", run, e - s, w }'
  rm -rf "$home"
done
