#!/usr/bin/env bash
# Whole-process cost of a listing against the peers that print source to PDF, side by side
# in one run on the same generated modules: vellix-print --pdf, the CUPS text filter
# texttopdf (a plain monospace printer without brackets or embedded fonts) and the classic
# enscript -2r | ps2pdf pipeline. At each size, on one core (taskset -c 0) and then on every
# core, prints each one's median wall time over RUNS runs, its ratio to vellix-print and its
# peak memory; last, vellix-print's time as a share of texttopdf's at each size.
# Usage: bench/compare-peers.sh [BUILD_DIR] [RUNS] [LINES...]
#   e.g. bench/compare-peers.sh build 5 70000 700000
# With CORPUS=DIR the modules are made of the real code under DIR (bench/corpus-module.sh)
# instead of generated ones.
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

# One run of a command line: wall seconds (to the microsecond; time's own are hundredths)
# and peak resident KiB, as "SECONDS KIB".
measure() {
    local start end
    start=$(date +%s%N)
    /usr/bin/time -f '%M' -o "$work/time" bash -c "$1" >/dev/null 2>&1
    end=$(date +%s%N)
    printf '%.6f %s\n' "$(echo "($end - $start) / 1000000000" | bc -l)" "$(tail -n 1 "$work/time")"
}

# The median of RUNS measurements: "SECONDS KIB".
median() {
    local i
    for ((i = 0; i < runs; i++)); do measure "$1"; done | sort -n | awk -v n="$runs" \
        '{ t[NR] = $1; m[NR] = $2 } END { k = int((n + 1) / 2); print t[k], m[k] }'
}

# "SECONDS KIB" of the median run of a command, on one core and on every core.
one_core() { median "taskset -c 0 $1"; }
all_cores() { median "$1"; }

row() { # NAME SECONDS KIB RATIO
    printf '  %-22s %8.3f s  %8.1f MiB  %s\n' "$1" "$2" "$(echo "$3 / 1024" | bc -l)" "$4"
}

ratio() { echo "$1 / $2" | bc -l | xargs printf 'ratio %.2f'; }

for lines in "${sizes[@]}"; do
    if [ -n "${CORPUS:-}" ]; then
        "$(dirname "$0")/corpus-module.sh" "$lines" "$work/BIG.bas" "$CORPUS"
    else
        "$build/bench/vellix-make-module" "$lines" "$work/BIG.bas"
    fi
    vellix="'$build/cli/vellix-print' --quiet --pdf '$work/v.pdf' '$work/BIG.bas'"
    text="'$texttopdf' 1 user title 1 '' '$work/BIG.bas' > '$work/t.pdf'"
    pipeline="enscript -q -2r -o - '$work/BIG.bas' | ps2pdf - '$work/e.pdf'"
    for cores in one all; do
        run=one_core
        [ $cores = all ] && run=all_cores
        read -r vt vm < <($run "$vellix")
        printf '\nmodule: %d lines, %s, %d runs each (median)\n' "$lines" \
            "$([ $cores = one ] && echo 'one core (taskset -c 0)' || echo "every core ($(nproc))")" "$runs"
        row "vellix-print --pdf" "$vt" "$vm" "ratio 1.00"
        if [ -x "$texttopdf" ]; then
            read -r tt tm < <($run "$text")
            row "texttopdf" "$tt" "$tm" "$(ratio "$vt" "$tt")"
            # The figure the README quotes: vellix-print's time as a share of the fastest peer's.
            eval "ratio_${cores}_$lines=\$(echo \"\$vt / \$tt\" | bc -l)"
        fi
        if command -v enscript >/dev/null && command -v ps2pdf >/dev/null; then
            read -r et em < <($run "$pipeline")
            row "enscript | ps2pdf" "$et" "$em" "$(ratio "$vt" "$et")"
        fi
    done
done

if [ -x "$texttopdf" ]; then
    printf '\nvellix-print / texttopdf:\n'
    for lines in "${sizes[@]}"; do
        one="ratio_one_$lines" all="ratio_all_$lines"
        printf '  %8d lines   one core %.2f   every core %.2f\n' "$lines" "${!one}" "${!all}"
    done
fi
