#!/usr/bin/env bash
# The desktop program as a screen reader sees it: under a real X server with a window
# manager and the AT-SPI accessibility bus, vellix starts with accessibility on, and
# accessibility-tree.py reads its main window's tree over the bus and finds every tool
# button by its name, the gauge with its value, the status text and the clock, whose press
# action it then runs over the bus; then the page setup dialog, opened from the keyboard,
# where every button must have a name and the template variables must be buttons.
#
#   tests/desktop/accessibility-tree.sh BUILD_DIR
#
# Skips (exit 77 with a line saying why) when Xvfb, openbox, xdotool, the session bus, the AT-SPI
# bus launcher or Python's AT-SPI bindings are missing (scripts/deps installs them all).
# VELLIX_TEST_DISPLAYS, when set, lists the X display numbers it may use (say "81 82").
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && { launcher=$candidate; break; }
done
source "$(dirname "$0")/x-session.sh"
require_tools Xvfb openbox xdotool dbus-run-session
if [ -z "$launcher" ]; then
  echo "SKIP: the AT-SPI bus launcher (at-spi2-core) is not installed (scripts/deps installs it)"
  exit 77
fi
if ! "$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
  echo "SKIP: Python's AT-SPI bindings (python3-gi, gir1.2-atspi-2.0) are not installed"
  exit 77
fi

start_work
start_x_session -screen 0 1280x1024x24

export HOME=$work VELLIX_INI=$work/Vellix.INI XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
# The bus is found through the session bus started below, never through a caller's.
unset AT_SPI_BUS_ADDRESS

# A session bus of our own, with the accessibility bus on it, for the program and the reader.
set +e
dbus-run-session -- bash -c '
  set -u
  "$1" --launch-immediately >"$2/bus-launcher.log" 2>&1 &
  launcher=$!
  bus=""
  for _ in $(seq 50); do
    bus=$(dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress 2>/dev/null) && break
    sleep 0.1
  done
  if [ -z "$bus" ]; then
    echo "SKIP: the accessibility bus did not start on this machine:"
    cat "$2/bus-launcher.log"
    kill "$launcher" 2>/dev/null
    exit 77
  fi
  "$3" >"$2/vellix.log" 2>&1 &
  app=$!
  "$4" "$5/accessibility-tree.py" main-window 20 Open Page Fonts Options Subs Preview Print
  result=$?
  if [ "$result" -eq 0 ]; then
    # Options > Formatting > Page Setup from the keyboard, read, and closed with Escape.
    xdotool search --name "^Vellix\$" windowactivate --sync >/dev/null 2>&1
    xdotool key F10; sleep 0.4; xdotool key p
    "$4" "$5/accessibility-tree.py" page-setup 10
    result=$?
    xdotool key Escape
  fi
  kill "$app" "$launcher" 2>/dev/null
  wait "$app" 2>/dev/null
  exit $result
' reader "$launcher" "$work" "$build/gui/shell/vellix" "$python" "$here" >"$work/tree.log" 2>&1
result=$?
set -e
cat "$work/tree.log"
[ "$result" -eq 77 ] && exit 77
if [ "$result" -ne 0 ]; then
  echo "FAIL: the accessibility tree is not as a screen reader needs it (exit $result)"
  cat "$work/vellix.log" 2>/dev/null | tail -20
  exit 1
fi
echo "PASS: over AT-SPI the main window names every tool button, the gauge, the status and the clock; the page setup names every button"
