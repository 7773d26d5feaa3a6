#!/usr/bin/env bash
# The desktop program as a person uses it, under a real X server with a window manager
# (some faults show only with one: a window activated again while a rebuild runs). The
# example project is opened, every file inserted in the navigator, the fonts dialog
# answered with OK, and the listing printed to a file through the print dialog; the file
# must be the document vellix-print makes of the same job, page for page and word for word.
# The screen reports DPI as its argument says (default 100), which must change nothing.
#
#   tests/desktop/under-window-manager.sh BUILD_DIR [DPI]
#
# Skips (exit 77 with a line saying so) when Xvfb, openbox or xdotool is missing.
# VELLIX_TEST_DISPLAYS, when set, lists the X display numbers it may use (say "81 82").
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
dpi=${2:-100}
here=$(cd "$(dirname "$0")/../.." && pwd)
source "$(dirname "$0")/x-session.sh"
require_tools Xvfb openbox xdotool pdftotext
start_work
cp "$here"/examples/ledger/* "$work/"

start_x_session -screen 0 1280x1024x24 -dpi "$dpi"
sleep 1

export VELLIX_INI=$work/Vellix.INI XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
"$build/gui/shell/vellix" "$work/Ledger.vbp" >"$work/vellix.log" 2>&1 &
app=$!
pids+=($app)

# Waits until a window whose title matches is shown.
wait_for() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "FAIL: no window \"$1\"" >&2
  cat "$work/vellix.log" >&2
  exit 1
}

wait_for "Print Job Navigator"
sleep 0.5
# The issue's steps: Insert and Down for each of the six files, then Enter.
for _ in 1 2 3 4 5 6; do xdotool key Insert; sleep 0.1; xdotool key Down; sleep 0.1; done
xdotool key Return
sleep 1.5

# Options > Formatting > Fonts, OK without a change: the job is laid out again.
xdotool key F10; sleep 0.4; xdotool key f
wait_for "Fonts Setup"
sleep 0.3
xdotool key Return
sleep 1.5

# Print to File through the print dialog, typed as a user would.
xdotool key F4
wait_for "^Print"
sleep 0.5
xdotool key alt+f ctrl+a
xdotool type --delay 5 "$work/desktop.pdf"
xdotool key Return
for _ in $(seq 100); do [ -s "$work/desktop.pdf" ] && break; sleep 0.1; done
sleep 0.5
xdotool key F7
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done

[ -s "$work/desktop.pdf" ] || { echo "FAIL: the print dialog wrote no file"; cat "$work/vellix.log"; exit 1; }
QT_QPA_PLATFORM=offscreen "$build/cli/vellix-print" --quiet --ini "$work/Vellix.INI" \
  --pdf "$work/command.pdf" "$work/Ledger.vbp"
pdftotext -layout "$work/desktop.pdf" "$work/desktop.txt"
pdftotext -layout "$work/command.pdf" "$work/command.txt"
desk_pages=$(grep -c $'\f' "$work/desktop.txt" || true)
cli_pages=$(grep -c $'\f' "$work/command.txt" || true)
if [ "$desk_pages" != "$cli_pages" ] || ! cmp -s "$work/desktop.txt" "$work/command.txt"; then
  echo "FAIL: the desktop printed $desk_pages pages, vellix-print $cli_pages; the texts differ:"
  diff "$work/desktop.txt" "$work/command.txt" | head -20
  exit 1
fi
# Apart from the moment each was made, the same document.
if ! cmp -s <(sed 's/CreationDate ([^)]*)//' "$work/desktop.pdf") \
            <(sed 's/CreationDate ([^)]*)//' "$work/command.pdf"); then
  echo "FAIL: the two PDFs differ beyond their creation dates"
  exit 1
fi
echo "PASS: after the fonts dialog's OK at $dpi dpi the desktop printed the $desk_pages pages vellix-print makes"
