#!/usr/bin/env bash
# Whole-process cost of a listing against the peers that print source to PDF, side by side
# in one run on the same generated modules: vellix-print --pdf, the CUPS text filter
# texttopdf (a plain monospace printer without brackets or embedded fonts) and the classic
# enscript -2r | ps2pdf pipeline. Prints each one's median wall time over RUNS runs, its
# ratio to vellix-print and its peak memory.
# Usage: bench/compare-peers.sh [BUILD_DIR] [RUNS] [LINES...]
#   e.g. taskset -c 0 bench/compare-peers.sh build 5 70000 700000   (one core)
# Needs: bash scripts/deps --bench (cups-filters, enscript, ghostscript, time, bc).
set -euo pipefail
build=${1:-build}
runs=${2:-5}
shift $(( $# > 2 ? 2 : $# ))
sizes=("${@:-70000}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export VELLIX_INI="$work/none.ini" QT_QPA_PLATFORM=offscreen
texttopdf=/usr/lib/cups/filter/texttopdf

# One run of a command line: wall seconds and peak resident KiB, as "SECONDS KIB".
measure() {
    /usr/bin/time -f '%e %M' -o "$work/time" bash -c "$1" >/dev/null 2>&1
    cat "$work/time"
}

# The median of RUNS measurements: "SECONDS KIB".
median() {
    local i
    for ((i = 0; i < runs; i++)); do measure "$1"; done | sort -n | awk -v n="$runs" \
        '{ t[NR] = $1; m[NR] = $2 } END { k = int((n + 1) / 2); print t[k], m[k] }'
}

for lines in "${sizes[@]}"; do
    "$build/bench/vellix-make-module" "$lines" "$work/BIG.bas"
    read -r vt vm < <(median "'$build/cli/vellix-print' --quiet --pdf '$work/v.pdf' '$work/BIG.bas'")
    printf '\nmodule: %d lines, %d runs each (median)\n' "$lines" "$runs"
    printf '  %-22s %8.3f s  %8.1f MiB  ratio 1.00\n' "vellix-print --pdf" "$vt" "$(echo "$vm / 1024" | bc -l)"
    if [ -x "$texttopdf" ]; then
        read -r tt tm < <(median "'$texttopdf' 1 user title 1 '' '$work/BIG.bas' > '$work/t.pdf'")
        printf '  %-22s %8.3f s  %8.1f MiB  ratio %.2f\n' "texttopdf" "$tt" "$(echo "$tm / 1024" | bc -l)" \
            "$(echo "$vt / $tt" | bc -l)"
    fi
    if command -v enscript >/dev/null && command -v ps2pdf >/dev/null; then
        read -r et em < <(median "enscript -q -2r -o - '$work/BIG.bas' | ps2pdf - '$work/e.pdf'")
        printf '  %-22s %8.3f s  %8.1f MiB  ratio %.2f\n' "enscript | ps2pdf" "$et" "$(echo "$em / 1024" | bc -l)" \
            "$(echo "$vt / $et" | bc -l)"
    fi
done
