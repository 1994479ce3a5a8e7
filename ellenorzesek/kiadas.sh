#!/usr/bin/env bash
# Proves: release: the one release command makes the set in a fresh clone, the checks' bytes, and Debian's tools take it
# Tools: cmake dpkg git dpkg-source dpkg-buildpackage dh sha256sum x86_64-w64-mingw32-g++-posix emcc aarch64-linux-gnu-g++ arm-linux-gnueabihf-g++ arm-linux-gnueabi-g++
# Packages: cmake dpkg dpkg-dev debhelper ninja-build git coreutils libgtest-dev strace g++-mingw-w64-x86-64-posix emscripten strip-nondeterminism groff-base po4a python3-markdown librsvg2-bin pandoc g++-aarch64-linux-gnu g++-arm-linux-gnueabihf g++-arm-linux-gnueabi
# After: deb windows linux linux_arm web forras
# Job: packages
# Container: --privileged --shm-size=2g
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadasi_adatok.sh
. "$(dirname "$0")/kozos/kiadasi_adatok.sh"

# The command that BUILDING.md and HACKING.md give, run as they give it, in a fresh clone.
lepes "sh cmake/parancs/kiadas.sh, in a fresh clone"
deb_klonbol "$tmp/kiadas" sh cmake/parancs/kiadas.sh
keszlet=$tmp/kiadas/lapertek/build/kiadas
(cd "$keszlet" && sha256sum -c SHA256SUMS)
[ "$(wc -l <"$keszlet/SHA256SUMS")" = 20 ] || { echo "expected twenty files"; exit 1; }
# Each package the same bytes as the one that its own check built and tested.
for csomag in "$deb_hely"/*.deb "$deb_hely"/*.dsc "$deb_hely"/*.debian.tar.xz \
    "$deb_hely"/*.orig.tar.gz build/windows/lapertek-*.zip build/linux*/lapertek-*.tar.gz \
    build/web/lapertek-*.zip build/forras/lapertek-*.tar.gz; do
    cmp "$csomag" "$keszlet/$(basename "$csomag")"
    echo "the release command made the bytes that its check tested: $(basename "$csomag")"
done
rm -rf build/kiadas
cp -r "$keszlet" build/kiadas

# The set taken with Debian's tools, in a directory that holds only the set.
lepes "the set, with Debian's tools"
cp -r "$keszlet" "$tmp/keszlet"
# In a subshell, so that the check ends where it began.
(
    cd "$tmp/keszlet"
    dsc=$(egyetlen 'lapertek_*.dsc')
    buildinfo=$(egyetlen 'lapertek_*.buildinfo')
    # Every file that the .buildinfo names is in the set.
    sed -n '/^Checksums-Sha256:/,/^[^ ]/s/^ [0-9a-f]\{64\} [0-9]* \(.*\)$/\1/p' "$buildinfo" |
        while read -r fajl; do
            [ -f "$fajl" ] || { echo "$buildinfo names $fajl, which the set does not hold"; exit 1; }
            echo "$buildinfo names $fajl: in the set"
        done
    # Unpacked twice: once to build, once to pack again as it was unpacked.
    naplozva dpkg-source-x.log dpkg-source -x "$dsc" forras
    naplozva dpkg-source-x2.log dpkg-source -x "$dsc" tiszta
    echo "dpkg-source -x $dsc: unpacked"
    # dpkg-buildpackage there makes the set's packages, byte for byte.
    naplozva dpkg-buildpackage.log ahol forras dpkg-buildpackage -us -uc
    for csomag in lapertek_*.deb lapertek-dbgsym_*.deb lapertek_*.debian.tar.xz lapertek_*.dsc; do
        cmp "$csomag" "$keszlet/$csomag"
        echo "rebuilt from the unpacked source package, the same bytes: $csomag"
    done
    # dpkg-source -b of the unpacked source makes the set's .debian.tar.xz again.
    rm lapertek_*.debian.tar.xz lapertek_*.dsc
    naplozva dpkg-source-b.log dpkg-source -b tiszta
    for csomag in lapertek_*.debian.tar.xz lapertek_*.dsc; do
        cmp "$csomag" "$keszlet/$csomag"
        echo "dpkg-source -b of the unpacked source, the same bytes: $csomag"
    done
)
