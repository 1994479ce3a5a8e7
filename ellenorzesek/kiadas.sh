#!/usr/bin/env bash
# Proves: release: the four packages of this run gathered, with SHA256SUMS
# Tools: cmake dpkg
# After: deb windows linux forras
# shellcheck source=ellenorzesek/kozos.sh
. "$(dirname "$0")/kozos.sh"

cmake -D DEB_KONYVTAR="$deb_hely" -D ZIP_KONYVTAR=build/windows -P cmake/parancs/osszegek.cmake
[ "$(wc -l <build/kiadas/SHA256SUMS)" = 4 ] || { echo "expected four packages"; exit 1; }
