#!/usr/bin/env bash
# The main window and the about box as a person meets them, under a real X server with a
# window manager, at the scale factor given (default 1): the titles the window manager is
# told, a fixed size without maximize, Caps Lock lighting its cell, the first key after the
# open dialog (closed with Return while the name completion's list shows), and the process
# ending once its window is closed. With an output folder, the screenshots of the main window
# and the about box are kept there as main-window@S.png and about@S.png.
#
#   tests/desktop/main-window.sh BUILD_DIR [SCALE [OUT_DIR]]
#
# The X display is the first free one of $VELLIX_TEST_DISPLAYS (default 90 to 130). Skips (exit
# 77 with a line saying so) when Xvfb, openbox, xdotool, xprop or ImageMagick is missing.
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
scale=${2:-1}
out=${3:-}
here=$(cd "$(dirname "$0")/../.." && pwd)
source "$(dirname "$0")/x-session.sh"
require_tools Xvfb openbox xdotool xprop xwininfo import compare
start_work
cp "$here"/examples/ledger/*.bas "$work/"
fail() { echo "FAIL (scale $scale): $*" >&2; cat "$work/vellix.log" >&2 2>/dev/null || true; exit 1; }

start_x_session -screen 0 1600x1200x24
sleep 1

export VELLIX_INI=$work/Vellix.INI XDG_RUNTIME_DIR=$work/runtime HOME=$work
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# The open dialog starts in the example's folder with every file shown, so that the name
# completion has something to offer.
printf '[Dialogs-OD]\nLoadDir=%s/\nLoadFilter=4\n' "$work" >"$VELLIX_INI"
unset QT_QPA_PLATFORM
export QT_SCALE_FACTOR=$scale
"$build/gui/shell/vellix" >"$work/vellix.log" 2>&1 &
app=$!
pids+=($app)

# The id of the shown window whose title is exactly $1.
window_of() {
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name "$2" 2>/dev/null); do
      [ "$(xdotool getwindowname "$id")" = "$1" ] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}
# Both of the title properties hold exactly the title.
expect_titles() {
  local id=$1 title=$2
  [ "$(xprop -id "$id" WM_NAME)" = "WM_NAME(STRING) = \"$title\"" ] ||
    [ "$(xprop -id "$id" WM_NAME)" = "WM_NAME(COMPOUND_TEXT) = \"$title\"" ] ||
    fail "WM_NAME is $(xprop -id "$id" WM_NAME), not \"$title\""
  [ "$(xprop -id "$id" _NET_WM_NAME)" = "_NET_WM_NAME(UTF8_STRING) = \"$title\"" ] ||
    fail "_NET_WM_NAME is $(xprop -id "$id" _NET_WM_NAME), not \"$title\""
}
# The window with its frame, as the screen shows it.
shoot() {
  local id=$1 file=$2 frame
  frame=$(xwininfo -id "$id" -children | awk '/Parent window id/ {print $4}')
  [ "$frame" = "$(xwininfo -root | awk '/Window id/ {print $4}')" ] && frame=$id
  import -window "$frame" "$file"
}

main=$(window_of "Vellix" "Vellix") || fail "no window \"Vellix\""
sleep 0.5
expect_titles "$main" "Vellix"
hints=$(xprop -id "$main" WM_NORMAL_HINTS)
min=$(echo "$hints" | awk '/minimum size/ {print $5, $7}')
max=$(echo "$hints" | awk '/maximum size/ {print $5, $7}')
[ -n "$min" ] && [ "$min" = "$max" ] || fail "the window is not of fixed size: $hints"
if xprop -id "$main" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE; then
  fail "the window manager offers to maximize it"
fi

# Return in the name completion's list opens the file, and the next key is the window's.
xdotool key F2
window_of "Open" "Open" >/dev/null || fail "no open dialog"
sleep 0.5
xdotool type --delay 60 "$work/modData.ba"
sleep 1
xdotool type --delay 60 "s"
sleep 1
xdotool key Return
sleep 1.5
xdotool key F3
preview=$(window_of "$work/modData.bas(Preview)" "Preview") ||
  fail "the first key after the open dialog did not reach the window"
expect_titles "$preview" "$work/modData.bas(Preview)"
xdotool key Escape
sleep 0.5

# Caps Lock lights its cell and puts it out again: the lock cells are the clock panel's
# right part, at the bottom right of the window. The window is shown with the file open and
# the lock on.
width=$(xwininfo -id "$main" | awk '/Width:/ {print $2}')
height=$(xwininfo -id "$main" | awk '/Height:/ {print $2}')
cells=$(awk -v s="$scale" 'BEGIN {printf "%dx%d", 104 * s, 15 * s}')
at=$(awk -v w="$width" -v h="$height" -v s="$scale" \
  'BEGIN {printf "+%d+%d", w - 107 * s, h - 17 * s}')
lamps() { import -window "$main" -crop "$cells$at" +repage "$work/$1.png"; }
lamps off
xdotool key Caps_Lock
sleep 0.6
lamps on
if [ -n "$out" ]; then shoot "$main" "$out/main-window@$scale.png"; fi
xdotool key Caps_Lock
sleep 0.6
lamps off-again
changed=$(compare -metric AE "$work/off.png" "$work/on.png" null: 2>&1 || true)
back=$(compare -metric AE "$work/off.png" "$work/off-again.png" null: 2>&1 || true)
[ "${changed%% *}" != "0" ] || fail "Caps Lock did not light a cell"
[ "${back%% *}" = "0" ] || fail "the lock cells did not go dark again ($back pixels differ)"

# The about box, from the Help menu.
xdotool key alt+h
sleep 0.3
xdotool key a
about=$(window_of "About The Vellix" "About") || fail "no about box"
sleep 0.5
if [ -n "$out" ]; then shoot "$about" "$out/about@$scale.png"; fi
xdotool key Escape
sleep 0.5

# Exit. The time it takes is shown, not judged: timing belongs in the benchmarks.
start=$(date +%s%N)
xdotool key F7
for _ in $(seq 500); do kill -0 "$app" 2>/dev/null || break; sleep 0.01; done
kill -0 "$app" 2>/dev/null && fail "the program still runs 5 s after its window closed"
ms=$((($(date +%s%N) - start) / 1000000))
echo "PASS (scale $scale): titles, fixed size, Caps Lock, the key after the open dialog, the about box; ended ${ms} ms after F7"
