#!/usr/bin/env bash
# Nothing moves a page: the page dumps (--dump) and the PDFs of two builds of vellix-print
# compared on the example project, the test fixtures, the shared corpus (when it lies beside
# the checkout) and generated modules, and the new build's PDF compared with itself on one,
# two and five threads and on every core (byte for byte), and written after the whole
# layout. Two PDFs are the same when their bytes are, but for the creation date, or else
# when qpdf --check finds nothing wrong with the new one and every page renders to the same
# pixels (pdftoppm -r 50): a sheet written while a block may still draw on it has its
# later bracket lines in a second content stream, which moves objects, not drawing.
# Usage: bench/compare-dumps.sh OLD_VELLIX_PRINT NEW_VELLIX_PRINT [BUILD_DIR]
#   e.g. cp build/cli/vellix-print /tmp/old-print   (before a change)
#        bench/compare-dumps.sh /tmp/old-print build/cli/vellix-print build
# Exits 1 when anything differs, naming each input that does.
set -uo pipefail
old=${1:?old vellix-print}
new=${2:?new vellix-print}
build=${3:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export VELLIX_INI="$work/none.ini" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work"

inputs=("$here/examples/ledger/Ledger.vbp")
while IFS= read -r -d '' f; do inputs+=("$f"); done < <(
    find "$here/tests/fixtures" -type f \( -iname '*.vbp' -o -iname '*.mak' -o -iname '*.bas' \
        -o -iname '*.frm' -o -iname '*.cls' \) -print0 | sort -z)
for corpus in "$here/../shared/corpus" /work/shared/corpus; do
    [ -d "$corpus" ] || continue
    while IFS= read -r -d '' f; do inputs+=("$f"); done < <(
        find "$corpus" -type f \( -iname '*.vbp' -o -iname '*.mak' \) -print0 | sort -z)
    break
done
for lines in 7000 70000; do
    "$build/bench/vellix-make-module" "$lines" "$work/gen$lines.bas" && inputs+=("$work/gen$lines.bas")
done

# The settings files that change what holds pages open: the defaults, page counts in the
# footer, bracket kinds off, one page a sheet with title page, contents and index.
printf '' >"$work/defaults.ini"
printf '[PAGELAYOUT]\nFooter=Page %%p of %%n\n' >"$work/count.ini"
printf '[BRACKETS]\nBracketAll=0\nFor=0\nSelect=0\n' >"$work/off.ini"
printf '[PAGELAYOUT]\nTwoPage=0\n[REPORTS]\nTitlePage=1\nTOC=1\nFunctionIndex=1\nIndexCallers=1\n' \
    >"$work/reports.ini"

# The PDF without its creation date.
strip_date() { sed 's/CreationDate ([^)]*)/CreationDate ()/' "$1"; }
# Whether two PDFs draw the same: the same bytes, or a sound second one with the same pages.
same_pdf() {
    cmp -s <(strip_date "$1") <(strip_date "$2") && return 0
    qpdf --check "$2" >/dev/null 2>&1 || return 1
    rm -rf "$work/pa" "$work/pb"
    mkdir -p "$work/pa" "$work/pb"
    pdftoppm -r 50 "$1" "$work/pa/p" && pdftoppm -r 50 "$2" "$work/pb/p" || return 1
    [ "$(ls "$work/pa")" = "$(ls "$work/pb")" ] || return 1
    for page in "$work"/pa/*; do
        cmp -s "$page" "$work/pb/${page##*/}" || return 1
    done
    rendered=$((rendered + 1))
}

differ=0 checked=0 rendered=0
for input in "${inputs[@]}"; do
    for ini in defaults count off reports; do
        for side in old new; do
            bin=$old
            [ $side = new ] && bin=$new
            "$bin" --ini "$work/$ini.ini" --quiet --dump "$input" >"$work/$side.json" 2>/dev/null
            echo $? >"$work/$side.rc"
            # A PDF alone is written while the job is laid out; with a dump, after it.
            "$bin" --ini "$work/$ini.ini" --quiet --pdf "$work/$side.pdf" "$input" >/dev/null 2>&1
        done
        for threads in 1 2 5; do
            VELLIX_THREADS=$threads "$new" --ini "$work/$ini.ini" --quiet \
                --pdf "$work/threads$threads.pdf" "$input" >/dev/null 2>&1
        done
        "$new" --ini "$work/$ini.ini" --quiet --dump --pdf "$work/whole.pdf" "$input" \
            >/dev/null 2>&1
        checked=$((checked + 1))
        if ! cmp -s "$work/old.rc" "$work/new.rc" || ! cmp -s "$work/old.json" "$work/new.json"; then
            echo "dump differs: $input ($ini)"
            differ=1
        elif [ -f "$work/old.pdf" ] && ! same_pdf "$work/old.pdf" "$work/new.pdf"; then
            echo "pdf differs: $input ($ini)"
            differ=1
        elif [ -f "$work/new.pdf" ] && ! same_pdf "$work/whole.pdf" "$work/new.pdf"; then
            echo "pdf differs written after the layout: $input ($ini)"
            differ=1
        fi
        for threads in 1 2 5; do
            if [ -f "$work/new.pdf" ] &&
                ! cmp -s <(strip_date "$work/new.pdf") <(strip_date "$work/threads$threads.pdf"); then
                echo "pdf differs on $threads threads: $input ($ini)"
                differ=1
            fi
        done
        rm -f "$work/old.pdf" "$work/new.pdf" "$work"/threads*.pdf "$work/whole.pdf"
    done
done
echo "compared $checked listings ($rendered PDF pairs by their pages' pixels):" \
    "$([ $differ = 0 ] && echo 'all the same' || echo 'some differ')"
exit $differ
