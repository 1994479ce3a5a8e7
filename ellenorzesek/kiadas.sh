#!/usr/bin/env bash
# Proves: release: the five packages of this run gathered, with SHA256SUMS
# Tools: cmake dpkg
# After: deb windows linux web forras
# shellcheck source=ellenorzesek/kozos.sh
. "$(dirname "$0")/kozos.sh"

cmake -D DEB_KONYVTAR="$deb_hely" -D ZIP_KONYVTAR=build/windows -P cmake/parancs/osszegek.cmake
[ "$(wc -l <build/kiadas/SHA256SUMS)" = 5 ] || { echo "expected five packages"; exit 1; }
