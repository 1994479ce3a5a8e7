#!/usr/bin/env bash
# Proves: release: the five packages of this run gathered, with what rebuilds them, and SHA256SUMS
# Tools: cmake dpkg
# After: deb windows linux web forras
# shellcheck source=ellenorzesek/kozos.sh
. "$(dirname "$0")/kozos.sh"

cmake -D DEB_KONYVTAR="$deb_hely" -D ZIP_KONYVTAR=build/windows -P cmake/parancs/osszegek.cmake
[ "$(wc -l <build/kiadas/SHA256SUMS)" = 12 ] || { echo "expected twelve files"; exit 1; }
(cd build/kiadas && sha256sum -c SHA256SUMS)
