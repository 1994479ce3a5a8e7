#!/usr/bin/env bash
# Proves: release: the five packages of this run gathered, with what rebuilds them, and SHA256SUMS
# Tools: cmake dpkg git
# Packages: cmake dpkg git
# After: deb windows linux web forras
# Job: packages
# Container: --privileged --shm-size=2g
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadasi_adatok.sh
. "$(dirname "$0")/kozos/kiadasi_adatok.sh"

cmake -D DEB_KONYVTAR="$deb_hely" -D ZIP_KONYVTAR=build/windows -P cmake/parancs/osszegek.cmake
[ "$(wc -l <build/kiadas/SHA256SUMS)" = 12 ] || { echo "expected twelve files"; exit 1; }
(cd build/kiadas && sha256sum -c SHA256SUMS)
