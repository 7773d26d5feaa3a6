#!/usr/bin/env bash
# Writes a module of at least LINES lines made of real code: the .bas and .cls files under
# DIR (the shared corpus, say) one after another, over again until there are enough lines.
# The generated modules of vellix-make-module hold a single-line Do ... Loop in every
# procedure, which opens a bracket that never closes and so keeps every page of the listing
# open to its end; real code mostly closes its blocks.
# Usage: bench/corpus-module.sh LINES OUT.bas DIR
set -euo pipefail
lines=${1:?lines}
out=${2:?output}
dir=${3:?folder of VB sources}
mapfile -d '' files < <(find "$dir" -type f \( -iname '*.bas' -o -iname '*.cls' \) -print0 | sort -z)
[ ${#files[@]} -gt 0 ] || { echo "corpus-module.sh: no .bas or .cls under $dir" >&2; exit 1; }
: >"$out"
while [ "$(wc -l <"$out")" -lt "$lines" ]; do
    for f in "${files[@]}"; do
        tr -d '\r' <"$f" >>"$out"
        echo >>"$out"
    done
done
