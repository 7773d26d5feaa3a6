#!/usr/bin/env bash
# vellix-print starts on Qt Core and Gui alone: the print support (with Qt Widgets) and libcups
# (with its TLS, Kerberos and Avahi) cost every run several milliseconds to load, and only a
# print needs libcups, which it loads then through the printing module.
#
#   tests/cli/print-libraries.sh VELLIX_PRINT
set -uo pipefail
program=${1:?vellix-print}
loaded=$(ldd "$program") || { echo "FAIL: ldd cannot read $program"; exit 1; }
failures=0
for library in libcups libQt6PrintSupport libQt6Widgets; do
  if grep -q "$library\.so" <<<"$loaded"; then
    echo "FAIL: vellix-print loads $library at start: $(grep "$library\.so" <<<"$loaded" | xargs)"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || exit 1
echo "vellix-print loads no printing library at start"
