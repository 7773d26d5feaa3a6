#!/usr/bin/env bash
# The bash completion of vellix-print, tried on words as bash-completion would hand them
# over: check-completion.sh COMPLETION VELLIX_PRINT SCRATCH
set -euo pipefail
completion=$1
program=$2
scratch=$3
fail() { echo "FAIL: $*"; exit 1; }
export LC_ALL=C

bash -n "$completion" || fail "$completion is not valid bash"
loader=/usr/share/bash-completion/bash_completion
if [ ! -f "$loader" ]; then
  echo "SKIP: bash-completion is not installed (scripts/deps installs it); words not tried"
  exit 77
fi

rm -rf "$scratch"
mkdir -p "$scratch/vb/forms" "$scratch/bin" "$scratch/other/sub"
cd "$scratch/vb"
touch Ledger.vbp OLD.MAK Module1.Bas frmMain.frm CAccount.cls Gauge.CTL Vellix.INI out.pdf \
      notes.md build.sh
touch "$scratch/other/readme.md"
ln -s "$(realpath "$program")" "$scratch/bin/vellix-print"
# A printing system with two printers.
printf '#!/bin/sh\n[ "$1" = -e ] && printf "Office\\nLabels\\n"\n' >"$scratch/bin/lpstat"
chmod +x "$scratch/bin/lpstat"

# shellcheck disable=SC1090
source "$loader"
source "$completion"
export PATH=$scratch/bin:$PATH

# Completes the last of the words, as typed after "vellix-print"; prints the answers sorted.
complete_words() {
  COMP_WORDS=(vellix-print "$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="${COMP_WORDS[*]}"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _vellix_print vellix-print "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | { grep -v '^$' || true; } | tr '\n' ' ' | sed 's/ $//'
}
expect() {
  local want=$1
  shift
  local got
  got=$(complete_words "$@")
  [ "$got" = "$want" ] || fail "vellix-print $* offers \"$got\", not \"$want\""
}

# Every option of the program's help, the short one too.
help_options=$("$program" --help | grep -oE '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | sort -u |
               tr '\n' ' ' | sed 's/ $//')
[ -n "$help_options" ] || fail "vellix-print --help lists no options"
expect "$(tr ' ' '\n' <<<"$help_options" | grep '^--' | sort | tr '\n' ' ' | sed 's/ $//')" --
expect "$help_options" -
for option in $help_options; do
  [[ " $(complete_words "${option:0:3}") " == *" $option "* ]] ||
    fail "${option:0:3} does not offer $option"
done

# Values, in a folder of Visual Basic files and others.
expect "A3 A4 Legal Letter" --paper ''
expect "Legal Letter" --paper L
expect "" --pages ''
expect "" --copies ''
expect "CAccount.cls Gauge.CTL Ledger.vbp Module1.Bas OLD.MAK forms frmMain.frm" ''
expect "CAccount.cls Gauge.CTL Ledger.vbp Module1.Bas OLD.MAK forms frmMain.frm" --quiet ''
expect "CAccount.cls Gauge.CTL Module1.Bas forms frmMain.frm" --select ''
expect "Vellix.INI forms" --ini ''
expect "forms out.pdf" --pdf ''
expect "forms" --png ''
expect "Labels Office" --print=''
expect "OLD.MAK Office" --print O
expect "" -- --q
# A folder without Visual Basic files offers every file.
cd "$scratch/other"
expect "readme.md sub" ''

# Every code page offered is one vellix-print reads.
touch "$scratch/empty.ini"
pages=$(complete_words --codepage '')
[ "$(wc -w <<<"$pages")" -ge 10 ] || fail "--codepage offers only \"$pages\""
for name in $pages; do
  "$program" --ini "$scratch/empty.ini" --codepage "$name" --settings >/dev/null 2>&1 ||
    fail "--codepage offers $name, which vellix-print refuses"
done
[[ " $pages " == *" 932 "* && " $pages " == *" Shift_JIS "* ]] ||
  fail "--codepage does not offer 932 and Shift_JIS: $pages"

echo "completion: valid bash; options, paper and code page names, files and printers offered"
