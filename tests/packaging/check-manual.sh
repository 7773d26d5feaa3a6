#!/usr/bin/env bash
# The manual page of the desktop program, as the package installs it: it formats without
# a warning and gives every option of the program's --help an entry of its own.
# check-manual.sh OUT
set -euo pipefail
root=$1/root
page=$root/usr/share/man/man1/vellix.1.gz
fail() { echo "FAIL: $*"; exit 1; }

if command -v man >/dev/null 2>&1; then
  warnings=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "vellix(1) formats with warnings: $warnings"
else
  echo "man is not installed (scripts/deps installs man-db): vellix(1) is not formatted"
fi

help=$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/vellix" --help 2>/dev/null)
options=$(grep -oE '(^|[ ,])--?[a-z][a-z-]*' <<<"$help" | tr -d ' ,' | sort -u)
[ "$(wc -l <<<"$options")" -ge 3 ] || fail "vellix --help lists too few options: $options"
# The tag lines of the page's tagged paragraphs, where each option has its entry.
tags=$(gzip -dc "$page" | awk 'previous == ".TP" { print } { previous = $0 }')
for option in $options; do
  escaped=${option//-/'\\-'}
  grep -qE -- "(^|[^a-z-])${escaped}([^a-z\\\\]|\\\\[^-]|$)" <<<"$tags" ||
    fail "vellix(1) has no entry for $option"
done
echo "manual: vellix(1) formats cleanly and describes $(echo $options)"
