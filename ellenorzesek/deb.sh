#!/usr/bin/env bash
# Proves: deb: the 3.0 (quilt) source package and its .deb, as Debian builds them; lintian, blhc
# Tools: dpkg-buildpackage dh lintian blhc git gzip po4a-translate cmake
# Packages: dpkg-dev debhelper ninja-build lintian blhc git cmake libgtest-dev strace groff-base po4a
# After: forras
# Job: packages
# Container: --privileged --shm-size=2g
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadasi_adatok.sh
. "$(dirname "$0")/kozos/kiadasi_adatok.sh"
# shellcheck source=ellenorzesek/kozos/debian.sh
. "$(dirname "$0")/kozos/debian.sh"

# The project's source archive is the orig tarball, with debian/ beside it: the subtree alone, as
# .gitattributes leaves debian/ out of an archive of the whole. It is built in a directory whose
# path has a blank and a letter beyond ASCII, as a user's may; the other builds of the .deb, in
# plain paths, are compared with this one.
rm -rf "$deb_hely"
mkdir -p "$deb_hely"
hol="$deb_hely/két szó"
mkdir "$hol"
# As the release command builds it, in a path with a blank and a letter beyond ASCII.
naplozva build.log sh cmake/parancs/debian_csomag.sh "$hol"
echo "built in: $hol/lapertek-$csomag_verzio"
find "$hol" -maxdepth 1 -type f -exec mv -t "$deb_hely" {} +
deb=${deb_alap}_$arch.deb
vannak "$deb_hely" "$(basename "$deb_alap").dsc" "$(basename "$deb_alap").debian.tar.xz" \
    "$(basename "$deb")" "lapertek-dbgsym_${deb_fajl}_$arch.deb" \
    "$(basename "$deb_alap")_$arch.buildinfo" "$(basename "$deb_alap")_$arch.changes"
if ! grep -E '100% tests passed' "$naplok/build.log"; then
    echo "the build did not pass all its tests: $(grep -E 'tests passed' "$naplok/build.log")"
    exit 1
fi
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
lintian_itel "${deb_alap}_$arch.changes" "${kezdolap_nelkul[@]}" newer-standards-version
blhc "$naplok/build.log"
echo "blhc: every compiler and linker call has Debian's flags"

# What lintian does not judge: the history is the project's own, and the page carries the
# release's date, not the packaging's.
dpkg-deb -x "$deb" "$tmp/deb"
doc=$tmp/deb/usr/share/doc/lapertek
gzip -dc "$doc/changelog.gz" | cmp - CHANGELOG.md
echo "changelog.gz is CHANGELOG.md, beside changelog.Debian.gz"
gzip -dc "$tmp/deb/usr/share/man/man6/lapertek.6.gz" | kezikonyv_kelte "the .deb's manual page"
