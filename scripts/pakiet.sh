#!/usr/bin/env bash
# Makes the Debian package build/pakiet/kamzar_<version>_amd64.deb from the install tree of
# build/ (built first when needed; an already built tree is only brought up to date).
#   scripts/pakiet.sh [--lintian]
# --lintian checks the package afterwards (installing lintian when it is missing).
set -euo pipefail
cd "$(dirname "$0")/.."
lintian=0
for a in "$@"; do
  case "$a" in
    --lintian) lintian=1 ;;
    *) echo "Usage: scripts/pakiet.sh [--lintian]" >&2; exit 1 ;;
  esac
done

. scripts/common.sh
kamzar_instaluj_pakiety
# dpkg-shlibdeps reads the dependencies from the binaries.
kamzar_instaluj_pakiety dpkg-dev
# The tree test.sh and run.sh build: on a built tree only what changed is rebuilt.
kamzar_buduj
if grep -q '^KAMZAR_SANITIZE:BOOL=ON' build/CMakeCache.txt; then
  echo "build/ is built with the sanitizers: configure it with -DKAMZAR_SANITIZE=OFF first." >&2
  exit 1
fi

rm -f build/pakiet/kamzar_*.deb
(cd build && cpack -G DEB)
deb=$(ls build/pakiet/kamzar_*.deb)
echo "Package: $deb"

if [ "$lintian" -eq 1 ]; then
  kamzar_instaluj_pakiety lintian
  # Errors fail the check; warnings are printed for the reader.
  lintian --fail-on error --display-info "$deb"
fi
