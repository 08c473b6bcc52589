#!/usr/bin/env bash
# Shared by ./run and ./test: install what is missing, then configure and build.
# Usage: tools/setup.sh BUILD_DIR BUILD_TYPE [CMAKE_OPTION...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$here/build}
build_type=${2:-Release}
shift 2 || true

# What the program and its package need; the tests and the benchmarks add
# theirs unless the options turn them off (-DRECALLO_BUILD_TESTS=OFF,
# -DRECALLO_BUILD_BENCH=OFF), as the README's package build does.
packages=(qt6-base-dev libx11-dev libxss-dev libicu-dev cmake g++ make
          qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-charts-dev libqt6opengl6-dev
          dpkg-dev file)
# The cards' layer surfaces on Wayland desktops without XWayland.
packages+=(libwayland-dev libwayland-bin)
tests=ON bench=ON
for option in "$@"; do
  case $option in
  -DRECALLO_BUILD_TESTS=OFF | -DRECALLO_BUILD_TESTS:BOOL=OFF) tests=OFF ;;
  -DRECALLO_BUILD_BENCH=OFF | -DRECALLO_BUILD_BENCH:BOOL=OFF) bench=OFF ;;
  esac
done
if [ "$tests" = ON ]; then
  packages+=(qt6-base-private-dev xvfb xauth xdotool x11-utils xcompmgr imagemagick poppler-utils
             fonts-dejavu-core openbox xfwm4 xfconf dbus wmctrl trayer at-spi2-core clang-format-14
             desktop-file-utils appstream appstream-compose groff-base lintian)
  packages+=(sway kwin-wayland mutter xwayland grim qt6-wayland x11-xserver-utils)
fi
if [ "$bench" = ON ]; then
  packages+=(libbenchmark-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$here" -B "$build_dir" -DCMAKE_BUILD_TYPE="$build_type" "$@" >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
