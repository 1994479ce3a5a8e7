#!/bin/sh
# Makes the release set from a clean commit, in build/kiadas: the source archive, the Debian source
# package with its .deb and -dbgsym and .buildinfo, the Linux archives (x86-64, aarch64, armhf and
# armel), the Windows zip and the web zip with their toolchain records, ujraepit.sh and SHA256SUMS,
# signed where LAPERTEK_SIGNING_KEY names a key (cmake/parancs/alairas.sh: the source archive
# first, the source package built again with that signature beside it, SHA256SUMS last). Every package comes
# out as the same bytes from every clone of the commit. Made from unreleased work, every name in
# it is a snapshot's (cmake/konfiguralas/kiadasi_adatok.cmake).
# usage, at the top of a git clone: sh cmake/parancs/kiadas.sh
set -eu
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    echo "a release is made from a commit, and these tracked files differ from HEAD:" >&2
    git status --short --untracked-files=no >&2
    exit 1
fi
cmake -P cmake/parancs/forras_archivum.cmake
# The source package alone needs none of the Build-Depends, which sbuild installs in its root.
sh cmake/parancs/debian_csomag.sh build/deb -S -d
sh cmake/parancs/debian_gyokerben.sh build/deb
for preset in linux linux-aarch64 linux-armhf linux-armel; do
    cmake --workflow --preset "$preset" --fresh
done
cmake --workflow --preset windows-zip --fresh
cmake --workflow --preset web --fresh
cmake -P cmake/parancs/osszegek.cmake
sh cmake/parancs/alairas.sh build/kiadas
