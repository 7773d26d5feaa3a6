#!/usr/bin/env bash
# The desktop program under random use: vellix from the ASan + UBSan build, under Xvfb with
# openbox, is sent random keys, clicks, drags, menu commands and dialog answers for a set
# time, with random files to open (the example project, the fixtures, a binary, a FIFO, a
# folder, a project naming a FIFO, a file that vanishes while it is opened) and random
# clipboard contents. At the end F7 must close it.
#
# It fails on
#   - a crash, or any other exit before the end;
#   - a sanitizer report (the program's stderr is kept in the work folder);
#   - a hang: the main window does not answer _NET_WM_PING for 20 s. Qt answers the ping from
#     its event loop, so a program stuck in a handler stops answering, while one busy with a
#     long build that yields to the event loop keeps answering (the yields let no user input
#     in, so a busy program is not taken for a stuck one);
#   - a settings file that no longer reads: `vellix-print --ini FILE --settings` must read it
#     (every minute and at the end);
#   - a program that F7 does not end.
#
#   tests/gui/monkey.sh [-b BUILD_DIR] [-t SECONDS] [-s SEED] [-d DISPLAY] [-k]
#
#   -b  the build whose gui/shell/vellix and cli/vellix-print are used (default build-asan)
#   -t  how long the random use lasts (default 600, or $MONKEY_SECONDS)
#   -s  the seed of the random choices (default: a new one, printed; or $MONKEY_SEED); the
#       same seed replays the same actions (their timing may differ a little)
#   -d  the X display to run on (default: the first free one from :71)
#   -k  keep the work folder (logs, screenshots) even when the run passes
#
# Every action is logged in WORK/actions.log; a failure prints the work folder, the seed and
# the last actions. Not part of `make test`.
set -uo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$here/build-asan
seconds=${MONKEY_SECONDS:-600}
seed=${MONKEY_SEED:-$(( $(date +%s%N) % 1000000 ))}
display=""
keep=0
while getopts "b:t:s:d:k" option; do
  case $option in
    b) build=$(cd "$OPTARG" && pwd) ;;
    t) seconds=$OPTARG ;;
    s) seed=$OPTARG ;;
    d) display=$OPTARG ;;
    k) keep=1 ;;
    *) sed -n '2,30p' "$0"; exit 2 ;;
  esac
done
app_bin=$build/gui/shell/vellix
print_bin=$build/cli/vellix-print
for tool in Xvfb openbox xdotool xclip cc import python3; do
  command -v "$tool" >/dev/null || { echo "monkey: $tool is not installed (scripts/deps installs it)"; exit 2; }
done
[ -x "$app_bin" ] && [ -x "$print_bin" ] || { echo "monkey: no vellix in $build (make build-asan)"; exit 2; }

work=$(mktemp -d /tmp/vellix-monkey.XXXXXX)
log=$work/actions.log
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null; done
  chmod -R u+w "$work" 2>/dev/null
  if [ "$keep" -eq 0 ] && [ "${passed:-0}" -eq 1 ]; then rm -rf "$work"; fi
}
trap cleanup EXIT
start=$(date +%s)
say() { echo "$(( $(date +%s) - start ))s $*" >>"$log"; }

# --- the inputs ------------------------------------------------------------------------------
files=$work/files
mkdir -p "$files"/ledger "$files/folder" "$files/readonly" "$files/out"
cp "$here"/examples/ledger/* "$files/ledger/"
rm -f "$files/ledger/Vellix.INI"
find "$here/tests/fixtures" -type f -size -150k | sort | head -200 >"$work/fixtures.txt"
head -c 20000 "$app_bin" >"$files/binary.bin"
printf 'Sub Main ()\r\nEnd Sub\r\n' >"$files/folder/inside.bas"
mkfifo "$files/pipe.bas"
printf 'Type=Exe\r\nModule=Pipe; pipe.bas\r\nForm=Missing.frm\r\n' >"$files/pipe.vbp"
printf 'Sub Readonly ()\r\nEnd Sub\r\n' >"$files/readonly/kept.bas"
chmod 555 "$files/readonly"
inputs=("$files/ledger/Ledger.vbp" "$files/ledger/Ledger.vbp" "$files/binary.bin" "$files/pipe.bas"
        "$files/pipe.vbp" "$files/folder" "$files/vanishing.bas" "$files/no-such-file.bas"
        "$files/readonly/kept.bas")
mapfile -t fixture_files <"$work/fixtures.txt"
inputs+=("${fixture_files[@]}")
outputs=("$files/out/listing.pdf" "$files/readonly/listing.pdf" "$files/folder" "$files/pipe.bas"
         "$files/out/listing.pdf" "$files/ledger/Ledger.vbp" "$files/no/such/folder/x.pdf")

RANDOM=$seed
# Sets $picked to an element of the named list. Never call it in $(...): bash seeds $RANDOM
# anew in every subshell, and the run could not be replayed.
pick() { local -n list=$1; picked=${list[RANDOM % ${#list[@]}]}; }

# --- the desktop -----------------------------------------------------------------------------
if [ -z "$display" ]; then
  for n in $(seq 71 99); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
  done
fi
[ -n "$display" ] || { echo "monkey: no free X display"; exit 2; }
cc -O2 -o "$work/ping" "$here/tests/gui/monkey-ping.c" -lxcb || { echo "monkey: cannot build the ping helper"; exit 2; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
pids+=($xvfb)
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
# Someone else's server on that display would get our clicks and theirs.
kill -0 "$xvfb" 2>/dev/null || { echo "monkey: display $display is in use"; exit 2; }
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

export VELLIX_INI=$work/Vellix.INI XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
mkdir -p "$XDG_RUNTIME_DIR" "$HOME" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:log_path=$work/sanitizer
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:log_path=$work/sanitizer
export LSAN_OPTIONS=suppressions=$here/tests/lsan.supp

failure=""
fail() {
  [ -n "$failure" ] && return
  failure=$*
  say "FAIL: $*"
}
# A leak check that used a suppression writes its summary to the log too; that is no report.
sanitizer_report() {
  grep -qsE "ERROR: [A-Za-z]+Sanitizer|runtime error:" "$work"/sanitizer* "$work"/vellix*.log
}

# Starts vellix and its hang watch: a ping every second; 20 s without an answer is a hang.
runs=0
start_app() {
  runs=$((runs + 1))
  "$app_bin" >"$work/vellix-$runs.log" 2>&1 &
  app=$!
  pids+=($app)
  main_window=""
  for _ in $(seq 200); do
    main_window=$(xdotool search --all --onlyvisible --pid "$app" --name '^Vellix( — .*)?$' 2>/dev/null | head -1)
    [ -n "$main_window" ] && break
    sleep 0.1
  done
  [ -n "$main_window" ] || { fail "no main window \"Vellix\""; return; }
  say "vellix run $runs: pid $app, window $main_window"
  (
    while kill -0 "$app" 2>/dev/null; do
      "$work/ping" "$main_window" 20000
      if [ $? -eq 1 ] && kill -0 "$app" 2>/dev/null; then
        echo "no answer to _NET_WM_PING for 20 s" >"$work/hang"
        import -window root "$work/hang.png" 2>/dev/null
        exit
      fi
      sleep 1
    done
  ) &
  pids+=($!)
}
# A crash or a sanitizer report fails the run; a plain exit (the window's close button, a
# key the window manager takes as "close") starts the program again.
check_alive() {
  if ! kill -0 "$app" 2>/dev/null; then
    wait "$app"
    local status=$?
    if [ "$status" -ne 0 ]; then
      fail "vellix ended with status $status"
    elif ! sanitizer_report; then
      say "vellix was closed; started again"
      start_app
    fi
  fi
  sanitizer_report && fail "a sanitizer report"
}
check_settings() {
  [ -f "$VELLIX_INI" ] || return 0
  if ! QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 "$print_bin" --ini "$VELLIX_INI" \
      --settings >"$work/settings.json" 2>"$work/settings.err" ||
     ! python3 -c 'import json,sys; json.load(open(sys.argv[1]))' "$work/settings.json" 2>/dev/null; then
    cp "$VELLIX_INI" "$work/unreadable.INI"
    fail "the settings file no longer reads: $(head -c 300 "$work/settings.err")"
  fi
}
say "seed $seed, $seconds s, display $display"
start_app

# --- the actions -----------------------------------------------------------------------------
keys=(Return Escape Tab shift+Tab space Up Down Left Right Home End Prior Next Insert Delete
      BackSpace F1 F2 F3 F4 F5 F6 F10 alt+f alt+o alt+h ctrl+a ctrl+c ctrl+v
      alt+Down plus minus a b x 1 9)
words=("Sub Main ()" "End Sub" "2,4" "1-3,7" "0" "-5" "99999" "%f %d %p %s" "ÄÖü €" "日本語"
       "" "    " "/tmp" "../..")

active_title() { xdotool getactivewindow getwindowname 2>/dev/null; }
active_geometry() {
  local id
  id=$(xdotool getactivewindow 2>/dev/null) || return 1
  eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || return 1
  [ -n "${WIDTH:-}" ] && [ "$WIDTH" -gt 4 ] && [ "$HEIGHT" -gt 4 ]
}
random_point() {
  # Inside the window in front only: the desktop's own menu (a right click on the root
  # window) could end the window manager.
  local r1=$RANDOM r2=$RANDOM
  active_geometry || return 1
  px=$((X + r1 % WIDTH)); py=$((Y + r2 % HEIGHT))
}

set_clipboard() {
  local kind=$((RANDOM % 7)) content=$work/clipboard
  case $kind in
    0) printf 'Sub Clip%d ()\r\n    Debug.Print %d\r\nEnd Sub\r\n' "$RANDOM" "$RANDOM" >"$content" ;;
    1) pick fixture_files; cp "$picked" "$content" ;;
    2) head -c 3000 "$files/binary.bin" >"$content" ;;
    3) : >"$content" ;;
    4) awk 'BEGIN { for (i = 0; i < 3000; i++) printf "x = %d  '"'"' a line of some length\n", i }' >"$content" ;;
    5) printf '\x01\x02 not text' >"$content" ;;
    6) pick words; printf '%s' "$picked" >"$content" ;;
  esac
  say "clipboard: kind $kind, $(wc -c <"$content") bytes"
  xclip -selection clipboard -i "$content" >/dev/null 2>&1 </dev/null &
}

# Types a file name into the open or print dialog (whichever is in front).
answer_with_file() {
  local file=$1
  if [ "$file" = "$files/vanishing.bas" ]; then
    printf 'Sub Gone ()\r\nEnd Sub\r\n' >"$file"
    # Gone again a moment after it is chosen.
    local delay=$((RANDOM % 10))
    (sleep "0.0$delay"; rm -f "$file") &
  fi
  say "  type file $file"
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 2 "$file"
  xdotool key Return
}

act() {
  local choice=$((RANDOM % 100)) title
  title=$(active_title)
  if [ -z "$title" ]; then
    # Nothing has the focus (a window closed and the window manager gave it to none): a
    # user would click a window of the program.
    local shown
    mapfile -t shown < <(xdotool search --all --onlyvisible --pid "$app" --name . 2>/dev/null)
    if [ ${#shown[@]} -gt 0 ]; then
      pick shown
      say "focus window $picked ($(xdotool getwindowname "$picked" 2>/dev/null))"
      xdotool windowactivate "$picked" 2>/dev/null
      return
    fi
  fi
  # Qt adds " — " and the display name to the titles.
  local dialog=${title%% — *}
  case $dialog in
    "Vellix Help")
      # The help window stays in front of everything else; a user goes back to work.
      if [ $choice -lt 50 ]; then
        say "back to the main window ($title)"
        xdotool windowactivate "$main_window" 2>/dev/null
        return
      fi ;;
    Open|Print)
      # A dialog in front: answer it more often than not.
      if [ $choice -lt 60 ]; then
        if [ "$dialog" = Open ]; then
          pick inputs
          answer_with_file "$picked"
        else
          say "print dialog: to file"
          xdotool key alt+f
          pick outputs
          answer_with_file "$picked"
        fi
        return
      fi ;;
  esac
  if [ $choice -lt 30 ]; then
    pick keys
    local key=$picked
    say "key $key ($title)"
    xdotool key --clearmodifiers "$key"
  elif [ $choice -lt 42 ]; then
    random_point || return
    local button=$(( RANDOM % 4 == 0 ? 3 : 1 )) repeat=$(( RANDOM % 3 == 0 ? 2 : 1 ))
    say "click $button x$repeat at $px,$py ($title)"
    xdotool mousemove "$px" "$py" click --repeat "$repeat" "$button"
  elif [ $choice -lt 50 ]; then
    random_point || return
    local x1=$px y1=$py
    random_point || return
    say "drag $x1,$y1 -> $px,$py ($title)"
    xdotool mousemove "$x1" "$y1" mousedown 1 mousemove "$(( (x1 + px) / 2 ))" "$(( (y1 + py) / 2 ))" \
      mousemove "$px" "$py" mouseup 1
  elif [ $choice -lt 62 ]; then
    pick menus
    local menu=$picked
    pick items
    local item=$picked
    say "menu $menu $item ($title)"
    xdotool key --clearmodifiers F10 "$menu" "$item"
  elif [ $choice -lt 72 ]; then
    pick commands
    local command=$picked
    say "command $command ($title)"
    xdotool key --clearmodifiers "$command"
  elif [ $choice -lt 80 ]; then
    set_clipboard
    if [ $((RANDOM % 2)) -eq 0 ]; then say "key F5"; xdotool key F5; else say "key F6"; xdotool key F6; fi
  elif [ $choice -lt 88 ]; then
    pick answers
    local answer=$picked
    say "answer $answer ($title)"
    xdotool key --clearmodifiers "$answer"
  elif [ $choice -lt 94 ]; then
    pick words
    local word=$picked
    say "type \"$word\" ($title)"
    xdotool type --delay 3 -- "$word"
  else
    say "open from the command key ($title)"
    xdotool key F2
  fi
}
menus=(f o h)
# Not x (File > Exit): the end is F7's.
items=(o p v r f c a Return Down Escape)
commands=(F2 F3 F4 F5 F6 F1 F10 Escape)
answers=(Return Escape space Tab alt+o alt+c alt+y alt+n)

last_settings_check=$start
shot=0
while [ -z "$failure" ] && [ $(( $(date +%s) - start )) -lt "$seconds" ]; do
  act
  sleep "0.$((RANDOM % 4))$((RANDOM % 10))"
  check_alive
  [ -f "$work/hang" ] && fail "$(cat "$work/hang")"
  now=$(date +%s)
  if [ $((now - last_settings_check)) -ge 60 ]; then
    check_settings
    last_settings_check=$now
    shot=$((shot + 1))
    import -window root "$work/screen-$shot.png" 2>/dev/null
    say "screenshot screen-$shot.png"
  fi
done

# --- the end: F7 in the main window ----------------------------------------------------------
if [ -z "$failure" ]; then
  say "ending with F7"
  for attempt in $(seq 8); do
    kill -0 "$app" 2>/dev/null || break
    # Open menus, dialogs and message boxes out of the way, then F7 in the main window.
    for _ in 1 2 3; do xdotool key Escape; sleep 0.2; done
    xdotool windowactivate --sync "$main_window" 2>/dev/null
    xdotool key F7
    for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.2; done
    say "  F7 attempt $attempt"
  done
  if kill -0 "$app" 2>/dev/null; then
    import -window root "$work/not-ended.png" 2>/dev/null
    fail "F7 did not end vellix (see not-ended.png)"
  else
    wait "$app"
    status=$?
    [ "$status" -eq 0 ] || fail "vellix ended with status $status"
  fi
  sanitizer_report && fail "a sanitizer report"
  check_settings
fi

elapsed=$(( $(date +%s) - start ))
actions=$(grep -c . "$log")
if [ -n "$failure" ]; then
  echo "FAIL after ${elapsed}s (seed $seed): $failure"
  echo "work folder: $work (actions.log, vellix-N.log, sanitizer.*, screenshots)"
  echo "last actions:"
  tail -15 "$log"
  grep -lsE "ERROR: [A-Za-z]+Sanitizer|runtime error:" "$work"/sanitizer* "$work"/vellix*.log |
    while read -r report; do head -40 "$report"; done
  exit 1
fi
passed=1
echo "PASS: ${elapsed}s of random use (seed $seed, $actions actions logged), ended with F7"
[ "$keep" -eq 1 ] && echo "work folder: $work"
exit 0
