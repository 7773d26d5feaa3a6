#!/usr/bin/env bash
# The installed AppStream metadata as a distribution checks it, and the catalogue entry a
# software centre would read, composed from the unpacked package when the composer is
# installed: check-appstream.sh OUT
set -euo pipefail
root=$1/root
metainfo=$root/usr/share/metainfo/vellix.metainfo.xml

if ! command -v appstreamcli >/dev/null 2>&1; then
  echo "SKIP: appstreamcli is not installed (scripts/deps installs appstream); not checked"
  exit 77
fi
[ -f "$metainfo" ] || { echo "FAIL: the package has no $metainfo"; exit 1; }
if ! appstreamcli validate --no-net --pedantic "$metainfo"; then
  echo "FAIL: appstreamcli does not accept the metainfo file"
  exit 1
fi

composer=/usr/libexec/appstreamcli-compose
if [ ! -x "$composer" ]; then
  echo "appstream: the composer is not installed (appstream-compose); no catalogue made"
  exit 0
fi
catalogue=$1/catalogue
rm -rf "$catalogue"
appstreamcli compose --no-net --print-report=full --origin=vellix --result-root="$catalogue" \
  "$root"
xml=$(gzip -dc "$catalogue/usr/share/swcatalog/xml/vellix.xml.gz")
for want in '<id>org\.example\.vellix</id>' '<icon type="cached"' \
            '<launchable type="desktop-id">vellix\.desktop</launchable>' \
            '<mediatype>text/x-vb-project</mediatype>' '<release [^>]*version="[^"]+"' \
            '<screenshot type="default">' '<content_rating type="oars-1\.1"'; do
  if ! grep -qE -- "$want" <<<"$xml"; then
    echo "$xml"
    echo "FAIL: the composed catalogue lacks $want"
    exit 1
  fi
done
ls "$catalogue"/usr/share/swcatalog/icons/vellix/*/org.example.vellix.png >/dev/null
echo "appstream: the metainfo validates and composes into a catalogue entry with its icon"
