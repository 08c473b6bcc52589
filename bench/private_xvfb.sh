# Sourced by the benchmark scripts: start_private_xvfb WORK_DIR [WxH] starts
# an Xvfb on a display number the server picks itself (so never one another
# server holds), exports DISPLAY and sets xvfb to its process id.
start_private_xvfb() {
  local work=$1 screen=${2:-1280x800}
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  exec 3>&-
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(head -n1 "$work/display")
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}
