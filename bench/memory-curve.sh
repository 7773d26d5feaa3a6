#!/usr/bin/env bash
# The peak memory of `vellix-print --pdf` over generated modules of growing length, with
# what it grows by for each sheet: the curve should rise no faster than the pages' records.
# Usage: bench/memory-curve.sh [BUILD_DIR] [LINES...]   (default 100000 350000 700000 1400000)
# With CORPUS=DIR the modules are made of the real code under DIR (bench/corpus-module.sh)
# instead of generated ones.
set -euo pipefail
build=${1:-build}
shift $(( $# > 0 ? 1 : 0 ))
sizes=("${@:-100000 350000 700000 1400000}")
read -r -a sizes <<<"${sizes[*]}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export VELLIX_INI="$work/none.ini" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work"

printf '%10s %8s %10s %16s\n' lines sheets "peak MiB" "KiB per sheet"
for lines in "${sizes[@]}"; do
    if [ -n "${CORPUS:-}" ]; then
        "$(dirname "$0")/corpus-module.sh" "$lines" "$work/BIG.bas" "$CORPUS"
    else
        "$build/bench/vellix-make-module" "$lines" "$work/BIG.bas"
    fi
    /usr/bin/time -f '%M' -o "$work/time" "$build/cli/vellix-print" --pdf "$work/v.pdf" \
        "$work/BIG.bas" 2>"$work/err" >/dev/null
    kib=$(tail -n 1 "$work/time")
    sheets=$(sed -n 's/.* \([0-9]*\) pages written.*/\1/p' "$work/err")
    printf '%10d %8d %10.1f %16.2f\n' "$lines" "$sheets" "$(echo "$kib / 1024" | bc -l)" \
        "$(echo "$kib / $sheets" | bc -l)"
    rm -f "$work/BIG.bas" "$work/v.pdf"
done
