#!/bin/sh
# Builds the Debian source package and its binary packages as Debian builds them, from the source
# archive as the .orig.tar.gz and debian/ at HEAD, in directory DIR, which it empties first:
# DIR then holds the .orig.tar.gz, the .dsc, the .debian.tar.xz, the .deb and its -dbgsym, the
# .buildinfo and the .changes. Needs the source archive (cmake -P cmake/parancs/forras_archivum.cmake).
# From unreleased work, the packages are the snapshot's (cmake/parancs/debian_pillanatkep.sh).
# usage, at the top of a git clone: sh cmake/parancs/debian_csomag.sh DIR [dpkg-buildpackage ARGS...]
set -eu
hova=$1
shift
verzio=$(cmake -D csomag=ON -P cmake/parancs/verzio_kiiras.cmake)
archivum=build/forras/lapertek-$verzio.tar.gz
if [ ! -f "$archivum" ]; then
    echo "no $archivum: run cmake -P cmake/parancs/forras_archivum.cmake first" >&2
    exit 1
fi
rm -rf "$hova"
mkdir -p "$hova"
cp "$archivum" "$hova/lapertek_$verzio.orig.tar.gz"
tar -xzf "$hova/lapertek_$verzio.orig.tar.gz" -C "$hova"
# Modes 0644 and 0755, as dpkg-source -x lays them out under the usual umask, so that
# dpkg-source -b of the unpacked source package writes the same .debian.tar.xz.
git -c tar.umask=0022 archive --prefix=debian/ HEAD:debian | tar -x -C "$hova/lapertek-$verzio"
sh cmake/parancs/debian_pillanatkep.sh "$hova/lapertek-$verzio"
(cd "$hova/lapertek-$verzio" && dpkg-buildpackage -us -uc "$@")
rm -rf "${hova:?}/lapertek-$verzio"
