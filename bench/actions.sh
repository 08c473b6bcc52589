#!/usr/bin/env bash
# How long `recallo --next` takes to act on the running copy, against
# `recallo --version` (the same executable, loaded and ended without any
# socket) and the goal of 50 ms. The program runs with a fresh HOME on its
# own Xvfb in a manual run; the launches alternate between the two commands
# (interleaved, so load from other work hits both alike), without a display
# of their own. Prints the medians, wall and CPU, and the ratio.
#
#   bench/actions.sh [-b BUILD_DIR] [-n RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build-test
runs=50
while getopts "b:n:" opt; do
  case $opt in
    b) build=$OPTARG ;;
    n) runs=$OPTARG ;;
    *) exit 2 ;;
  esac
done
program=$build/recallo
[ -x "$program" ] || { echo "missing $program: build with cmake --build $build" >&2; exit 2; }

work=$(mktemp -d)
home=$work/home
mkdir -p "$home/.config/recallo" "$home/Documents" "$home/run"
chmod 700 "$home/run"
printf '%s\n' "#AutoManualMode Manual" "#OnscreenTime 1000" >"$home/.config/recallo/recallo2.txt"
printf 'Hello\tworld\nYellow\tsun\n' >"$home/.config/recallo/recallophrases.txt"
running=
xvfb=
trap '[ -n "$running" ] && { kill $running; wait $running; } 2>/dev/null; [ -z "$xvfb" ] || kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
. "$here/bench/private_xvfb.sh"
start_private_xvfb "$work"
display=$DISPLAY

export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run
unset XDG_DATA_HOME WAYLAND_DISPLAY QT_QPA_PLATFORM
env -u DBUS_SESSION_BUS_ADDRESS DISPLAY=$display "$program" &
running=$!
until env -u DISPLAY "$program" --start 2>/dev/null; do sleep 0.2; done

python3 - "$program" "$runs" <<'PY'
import os, resource, statistics, subprocess, sys, time
program, runs = sys.argv[1], int(sys.argv[2])
env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
def one(option):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    done = subprocess.run([program, option], env=env, stdout=subprocess.DEVNULL)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if done.returncode != 0:
        sys.exit(f"{program} {option} ended with {done.returncode}")
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return wall * 1000, cpu * 1000
results = {"--version": [], "--next": []}
for i in range(runs):
    order = ["--version", "--next"] if i % 2 == 0 else ["--next", "--version"]
    for option in order:
        results[option].append(one(option))
print(f"{runs} interleaved launches each; medians (ms); load average {os.getloadavg()[0]:.1f}")
print(f"{'command':22} {'wall':>8} {'cpu':>8} {'wall p90':>9}")
for option, values in results.items():
    walls = sorted(v[0] for v in values)
    print(f"recallo {option:14} {statistics.median(walls):8.1f} "
          f"{statistics.median(v[1] for v in values):8.1f} {walls[int(len(walls) * 0.9)]:9.1f}")
ratio = statistics.median(v[0] for v in results["--next"]) / statistics.median(v[0] for v in results["--version"])
print(f"--next / --version, wall: {ratio:.2f}   goal: --next within 50 ms")
PY
