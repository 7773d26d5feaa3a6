#!/usr/bin/env bash
# vellix-print --print against a real CUPS scheduler when the queue fails: a printer that is
# not there, one that is disabled or rejects jobs, one that is disabled or removed while the
# listing is being written, and a scheduler that does not run. Each must end with status 1
# and a line naming the printer (or the server) and the reason, within the watchdog's time,
# and leave no spooled file behind.
#
# The scheduler is one of the test's own: a private cupsd on a socket in a scratch folder,
# with a cups-pdf queue whose jobs are held (nothing is printed), stopped afterwards. The
# system's CUPS is not touched.
#
#   tests/printing/cups-faults.sh BUILD_DIR
#
# Skips (exit 77 with a line saying why) when cupsd, lpadmin or cups-pdf is missing, when it
# is not run as root (cupsd needs it), or when the scheduler cannot be started.
set -uo pipefail
build=$(cd "${1:?build folder}" && pwd)
here=$(cd "$(dirname "$0")/../.." && pwd)
print=$build/cli/vellix-print
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
skip() { echo "SKIP: $*"; exit 77; }
for tool in cupsd lpadmin lpstat cupsdisable cupsenable cupsreject cupsaccept cancel; do
  command -v "$tool" >/dev/null || PATH=$PATH:/usr/sbin
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/deps installs cups and cups-client)"
done
[ -f "$ppd" ] || skip "the cups-pdf driver is not installed (scripts/deps installs printer-driver-cups-pdf)"
[ "$(id -u)" -eq 0 ] || skip "a scheduler of the test's own needs root"

work=$(mktemp -d /tmp/vellix-cups.XXXXXX)
chmod 755 "$work"
mkdir -p "$work"/{etc,spool,cache,state,log,tmp,jobs}
cupsd_pid=""
queue=vellix-test-$$-$RANDOM
cleanup() {
  if [ -n "$cupsd_pid" ]; then
    cancel -a -x "$queue" >/dev/null 2>&1
    lpadmin -x "$queue" >/dev/null 2>&1
    kill "$cupsd_pid" 2>/dev/null
    wait "$cupsd_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT

cat >"$work/etc/cups-files.conf" <<CONF
SystemGroup root
User lp
Group lp
ServerRoot $work/etc
CacheDir $work/cache
StateDir $work/state
RequestRoot $work/spool
TempDir $work/tmp
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
CONF
cat >"$work/etc/cupsd.conf" <<CONF
LogLevel warn
Listen $work/cups.sock
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cupsd -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" >"$work/log/cupsd.out" 2>&1 &
cupsd_pid=$!
export CUPS_SERVER=$work/cups.sock
for _ in $(seq 100); do lpstat -r >/dev/null 2>&1 && break; sleep 0.1; done
lpstat -r >/dev/null 2>&1 || skip "cupsd could not be started: $(tail -3 "$work/log/cupsd.out" "$work/log/error_log" 2>/dev/null)"
lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd" -o job-hold-until-default=indefinite \
  >"$work/log/lpadmin.out" 2>&1 || skip "lpadmin may not add a queue: $(cat "$work/log/lpadmin.out")"

export VELLIX_INI=$work/Vellix.INI TMPDIR=$work/jobs HOME=$work XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# A listing long enough to take a while to write.
source=$work/Long.bas
{
  echo 'Attribute VB_Name = "modLong"'
  for i in $(seq 4000); do
    printf 'Sub Step%d ()\r\n    If i > %d Then\r\n        Debug.Print "step %d"\r\n    End If\r\nEnd Sub\r\n' "$i" "$i" "$i"
  done
} >"$source"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs vellix-print with the arguments; fills $status and $said. A watchdog ends a run that
# hangs, which fails the case.
run() {
  timeout 60 "$print" --quiet "$@" >"$work/out" 2>"$work/err"
  status=$?
  said=$(cat "$work/err")
  [ "$status" -ne 124 ] || said="(the watchdog ended it after 60 s) $said"
}
# The case passes when vellix-print ended with 1, said `expected`, and left no spool file.
expect_failure() {
  local what=$1 expected=$2
  if [ "$status" -ne 1 ] || [[ "$said" != *"$expected"* ]]; then
    fail "$what: status $status, said \"$said\"; wanted 1 and \"$expected\""
  elif [ -n "$(ls -A "$TMPDIR")" ]; then
    fail "$what: left $(ls -A "$TMPDIR") behind"
  else
    echo "ok: $what: $said"
  fi
}
jobs_held() { lpstat -o "$queue" 2>/dev/null | wc -l; }

# While the listing is being written (the spool file is there), `fault` is done to the queue
# with vellix-print stopped, so the job cannot slip past it.
during_print() {
  local fault=$1
  for attempt in 1 2 3; do
    "$print" --quiet --print="$queue" "$source" >"$work/out" 2>"$work/err" &
    local pid=$!
    local caught=0
    for _ in $(seq 2000); do
      if compgen -G "$TMPDIR/vellix-print-*" >/dev/null; then
        kill -STOP "$pid" 2>/dev/null && compgen -G "$TMPDIR/vellix-print-*" >/dev/null && caught=1
        break
      fi
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.005
    done
    if [ "$caught" -eq 1 ]; then
      eval "$fault"
      kill -CONT "$pid"
    fi
    # The watchdog.
    local start=$SECONDS
    while kill -0 "$pid" 2>/dev/null; do
      if ((SECONDS - start > 60)); then kill -9 "$pid"; break; fi
      sleep 0.05
    done
    wait "$pid"
    status=$?
    said=$(cat "$work/err")
    [ "$caught" -eq 1 ] && return 0
    echo "note: the job was not caught while printing (attempt $attempt); again"
    cancel -a "$queue" >/dev/null 2>&1
  done
  status=-1
  said="the job could not be caught while the listing was written"
}

# The queue as it should be: the job is accepted (and held).
run --print="$queue" "$source"
if [ "$status" -ne 0 ] || [ "$(jobs_held)" -ne 1 ]; then
  fail "a working queue: status $status, said \"$said\", $(jobs_held) jobs held"
else
  echo "ok: a working queue takes the job"
fi
cancel -a "$queue"

run --print="no-such-printer-$$" "$source"
expect_failure "an unknown printer" "No printer named no-such-printer-$$"

cupsdisable -r "Paper jam" "$queue"
run --print="$queue" "$source"
expect_failure "a disabled queue" "Printing on $queue failed: the printer is disabled (Paper jam)"
cupsenable "$queue"

cupsreject -r "Closed for the night" "$queue"
run --print="$queue" "$source"
expect_failure "a queue rejecting jobs" "Printing on $queue failed: the printer does not accept jobs (Closed for the night)"
cupsaccept "$queue"

during_print "cupsdisable -r 'Out of toner' '$queue'"
expect_failure "a queue disabled while the listing is written" \
  "Printing on $queue failed: the printer is disabled (Out of toner)"
[ "$(jobs_held)" -eq 0 ] || fail "a job reached the disabled queue"
cupsenable "$queue"

during_print "lpadmin -x '$queue'"
expect_failure "a queue removed while the listing is written" "No printer named $queue"

# The scheduler itself gone.
kill "$cupsd_pid"
wait "$cupsd_pid" 2>/dev/null
cupsd_pid=""
run --print="$queue" "$source"
expect_failure "a scheduler that does not run" \
  "Printing on $queue failed: the print server ($CUPS_SERVER) does not answer"

if [ "$failures" -ne 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "PASS: every printing fault was told with the printer and the reason"
