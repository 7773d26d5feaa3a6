#!/usr/bin/env bash
# The package as Debian's lintian sees it: no error and no warning.
# check-lintian.sh OUT, the folder make-package.sh filled.
set -euo pipefail
deb=$1/vellix.deb

if ! command -v lintian >/dev/null 2>&1; then
  echo "SKIP: lintian is not installed (scripts/deps installs it); the package is not checked"
  exit 77
fi
set +e
report=$(lintian --fail-on error,warning --info --show-overrides "$deb" 2>&1)
status=$?
set -e
# lintian says on stderr that it would rather not run as root; that is all it says there.
report=$(grep -v 'running with root privileges' <<<"$report" || true)
[ -z "$report" ] || echo "$report"
# 1 is lintian's own failure, 2 a tag at the --fail-on levels.
if [ $status -ne 0 ] && [ $status -ne 2 ]; then
  echo "FAIL: lintian could not check the package (exit status $status)"
  exit 1
fi
if [ $status -eq 2 ] || grep -qE '^[EW]: ' <<<"$report"; then
  echo "FAIL: lintian reports errors or warnings"
  exit 1
fi
echo "lintian: no errors, no warnings"
