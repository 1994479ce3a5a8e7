#!/bin/sh
# Where the work is unreleased, gives the newest entry of TREE/debian/changelog, which is
# UNRELEASED then, the snapshot's upstream version (cmake -D csomag=ON -P
# cmake/parancs/verzio_kiiras.cmake), its revision, text and time kept, so that the packages
# built there are named as the release set's are; a release's entry is left alone.
# usage, at the top of the source tree: sh cmake/parancs/debian_pillanatkep.sh TREE
set -eu
valtozasnaplo=$1/debian/changelog
verzio=$(cmake -D csomag=ON -P cmake/parancs/verzio_kiiras.cmake)
[ "$verzio" != "$(cmake -P cmake/parancs/verzio_kiiras.cmake)" ] || exit 0
sed -i "1s/^lapertek ([^)]*-\([^)-]*\)) UNRELEASED;/lapertek ($verzio-\1) UNRELEASED;/" \
    "$valtozasnaplo"
if ! head -n 1 "$valtozasnaplo" | grep -qF "($verzio-"; then
    echo "a snapshot, $verzio, is packaged from an UNRELEASED entry of debian/changelog:" >&2
    head -n 1 "$valtozasnaplo" >&2
    exit 1
fi
