#!/usr/bin/env bash
# Makes the Debian package of a build into a folder of its own and unpacks it into a
# scratch root there, for the checks that follow: make-package.sh BUILD OUT
set -euo pipefail
build=$1
out=$2

rm -rf "$out"
mkdir -p "$out"
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  echo "FAIL: cpack could not make the package"
  exit 1
fi
debs=("$out"/vellix_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "FAIL: cpack made ${#debs[@]} packages in $out, not one"
  exit 1
fi
mkdir "$out/root"
dpkg-deb -x "${debs[0]}" "$out/root"
ln -s "$(basename "${debs[0]}")" "$out/vellix.deb"
echo "made $(basename "${debs[0]}") and unpacked it into $out/root"
