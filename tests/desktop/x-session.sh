# What the desktop scripts share, sourced by each: the tools they need, a work folder that
# goes at the end with every process started for it, and an X server of their own with
# openbox on it.
#
#   require_tools TOOL...         exits 77, saying which, when one is missing
#   start_work                    $work and $pids; kills the processes and removes $work at exit
#   start_x_session XVFB_ARGS...  exports DISPLAY: the first of $VELLIX_TEST_DISPLAYS (default
#                                 90 to 130) whose Xvfb starts and stays up, openbox on it

require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed (scripts/deps installs it)"
      exit 77
    fi
  done
}

start_work() {
  work=$(mktemp -d)
  pids=()
  trap stop_work EXIT
}

stop_work() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}

# Another test may take a number between the look and the start, so a server is kept only once
# it is seen to stay up.
start_x_session() {
  local n server display=""
  for n in ${VELLIX_TEST_DISPLAYS:-$(seq 90 130)}; do
    { [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; } && continue
    Xvfb ":$n" "$@" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    server=$!
    for _ in $(seq 50); do
      { [ -e "/tmp/.X11-unix/X$n" ] || ! kill -0 "$server" 2>/dev/null; } && break
      sleep 0.1
    done
    sleep 0.2
    if kill -0 "$server" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ]; then
      pids+=("$server")
      display=":$n"
      break
    fi
  done
  [ -n "$display" ] || { echo "FAIL: no free X display to start Xvfb on"; exit 1; }
  export DISPLAY=$display
  openbox >"$work/openbox.log" 2>&1 &
  pids+=($!)
}
