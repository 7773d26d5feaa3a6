#!/usr/bin/env bash
# Whole-process cost of a listing: vellix-print BIG.bas --pdf against the classic
# enscript -> ps2pdf pipeline on the same generated module, as a ratio in one run.
# Usage: bench/compare-enscript.sh [BUILD_DIR] [LINES]
set -euo pipefail
build=${1:-build}
lines=${2:-70000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/bench/vellix-make-module" "$lines" "$work/BIG.bas"
export VELLIX_INI="$work/none.ini" QT_QPA_PLATFORM=offscreen

now() { date +%s.%N; }
t0=$(now)
"$build/cli/vellix-print" --quiet --pdf "$work/vellix.pdf" "$work/BIG.bas"
t1=$(now)
enscript -q -2r -o - "$work/BIG.bas" | ps2pdf - "$work/enscript.pdf"
t2=$(now)

vellix=$(echo "$t1 - $t0" | bc -l)
pipeline=$(echo "$t2 - $t1" | bc -l)
pages() { pdfinfo "$1" | awk '/^Pages:/ {print $2}'; }
printf 'module: %d lines\n' "$lines"
printf 'vellix-print --pdf:   %6.2f s, %s sheets\n' "$vellix" "$(pages "$work/vellix.pdf")"
printf 'enscript | ps2pdf:    %6.2f s, %s sheets\n' "$pipeline" "$(pages "$work/enscript.pdf")"
printf 'ratio vellix/pipeline: %.2f\n' "$(echo "$vellix / $pipeline" | bc -l)"
