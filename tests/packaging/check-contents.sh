#!/usr/bin/env bash
# What the unpacked package holds, and that its parts agree with each other and with the
# project's version: check-contents.sh OUT VERSION
set -euo pipefail
out=$1
version=$2
root=$out/root
fail() { echo "FAIL: $*"; exit 1; }

for file in usr/bin/vellix usr/bin/vellix-print \
            usr/share/man/man1/vellix.1.gz usr/share/man/man1/vellix-print.1.gz \
            usr/share/doc/vellix/copyright usr/share/doc/vellix/changelog.gz \
            usr/share/doc/vellix/README.md usr/share/metainfo/vellix.metainfo.xml \
            usr/share/applications/vellix.desktop usr/share/mime/packages/vellix.xml \
            usr/share/bash-completion/completions/vellix-print; do
  [ -f "$root/$file" ] || fail "the package has no /$file"
done
compgen -G "$root/usr/lib/*/vellix/vellix-cups.so" >/dev/null ||
  fail "the package has no printing module in /usr/lib/*/vellix"

# The packaged program runs from where the package puts it.
said=$("$root/usr/bin/vellix-print" --version)
[ "$said" = "vellix-print $version" ] || fail "vellix-print --version says \"$said\""
# ... and finds its printing module there: asked to print with no print server to answer,
# it names the server, not a missing module.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf 'Attribute VB_Name = "modTry"\r\nSub Try()\r\nEnd Sub\r\n' >"$scratch/Try.bas"
said=$(cd "$scratch" && CUPS_SERVER=$scratch/nobody-listens.sock VELLIX_INI=$scratch/none.ini \
       XDG_RUNTIME_DIR=$scratch "$root/usr/bin/vellix-print" --quiet --print Try.bas 2>&1) &&
  fail "vellix-print printed with no print server"
[[ "$said" == *"the print server ($scratch/nobody-listens.sock) does not answer"* ]] ||
  fail "the packaged vellix-print cannot print: $said"

control=$(dpkg-deb -f "$out/vellix.deb" Version)
[ "$control" = "$version" ] || fail "the package's version is $control, the project's $version"
logged=$(gzip -dc "$root/usr/share/doc/vellix/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$logged" = "$version" ] || fail "the changelog's newest version is $logged"
released=$(sed -nE 's/.*<release version="([^"]+)".*/\1/p' \
             "$root/usr/share/metainfo/vellix.metainfo.xml" | head -1)
[ "$released" = "$version" ] || fail "the metainfo's newest release is $released"
for page in vellix vellix-print; do
  gzip -dc "$root/usr/share/man/man1/$page.1.gz" | head -1 | grep -qF "\"Vellix $version\"" ||
    fail "the manual page $page(1) is not headed Vellix $version"
done

copyright=$root/usr/share/doc/vellix/copyright
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format"
grep -qx 'License: MIT' "$copyright" || fail "the copyright file does not name the MIT licence"
grep -qF 'Permission is hereby granted' "$copyright" || fail "the copyright file lacks the terms"

# The software centre, the menu entry and the file types name the same kinds of file.
types() { sort -u | grep -v '^$' || true; }
offered=$(sed -nE 's/^MimeType=//p' "$root/usr/share/applications/vellix.desktop" | tr ';' '\n' | types)
defined=$(sed -nE 's/.*<mime-type type="([^"]+)".*/\1/p' "$root/usr/share/mime/packages/vellix.xml" | types)
listed=$(sed -nE 's/.*<mediatype>([^<]+)<.*/\1/p' "$root/usr/share/metainfo/vellix.metainfo.xml" | types)
[ -n "$defined" ] || fail "no file types defined"
[ "$offered" = "$defined" ] || fail "the menu entry opens $offered, the file types are $defined"
[ "$listed" = "$defined" ] || fail "the metainfo lists $listed, the file types are $defined"

echo "contents: every file in place, vellix-print $version runs, the versions agree"
