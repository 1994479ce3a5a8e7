#!/usr/bin/env bash
# Proves: tmpfs: every package again from a git tree on another file system, by another user
# Tools: findmnt dpkg-buildpackage x86_64-w64-mingw32-g++-posix emcc git stat cmake aarch64-linux-gnu-g++ arm-linux-gnueabihf-g++ arm-linux-gnueabi-g++
# Packages: util-linux dpkg-dev debhelper ninja-build git cmake g++-mingw-w64-x86-64-posix emscripten strip-nondeterminism groff-base po4a python3-markdown esbuild librsvg2-bin pandoc tzdata g++-aarch64-linux-gnu g++-arm-linux-gnueabihf g++-arm-linux-gnueabi
# After: kiadas
# Job: packages
# Container: --privileged --shm-size=2g
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadasi_adatok.sh
. "$(dirname "$0")/kozos/kiadasi_adatok.sh"

# The packages once more, with the clone and build trees on a tmpfs, against this run's, built on
# disk; where root may, as another user under umask 077. The .deb is built as a Debian user
# builds in a git tree, without its tests, from files older than the release, as in a tree that
# was checked out before it; from unreleased work, at the snapshot's version, as the set's is.
if [ "$(stat -f -c %T /dev/shm 2>/dev/null)" != tmpfs ]; then
    kihagy_mind "/dev/shm is no tmpfs here"
fi
echo "first builds on $(stat -f -c %T "$PWD"), these on $(stat -f -c %T /dev/shm)"
hol=$(mktemp -d /dev/shm/lapertek.XXXXXX)
visszavonasok+=("rm -rf '$hol'")
# A build runs its own scripts, which a tmpfs mounted noexec, as Docker mounts /dev/shm, refuses:
# root mounts an executable tmpfs of its own there, for this check alone.
if findmnt -n -o OPTIONS -T /dev/shm | tr ',' '\n' | grep -qx noexec; then
    if [ "$(id -u)" != 0 ] || ! mount -t tmpfs -o size=2g,mode=700 tmpfs "$hol"; then
        echo "/dev/shm is mounted noexec, so no build can run its scripts there, and no" \
            "executable tmpfs could be mounted in its place (root, in a privileged container, can)"
        exit 1
    fi
    visszavonasok=("umount '$hol'" "${visszavonasok[@]}")
    echo "/dev/shm is mounted noexec: the builds run on an executable tmpfs mounted at $hol"
fi
git clone -q --no-hardlinks . "$hol/lapertek"
find "$hol/lapertek" -path "$hol/lapertek/.git" -prune -o -exec touch -h -d @86400 {} +
felhasznalo=()
if [ "$(id -u)" = 0 ]; then
    chown -R 65534:65534 "$hol"
    felhasznalo=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    echo "built by user 65534, not root"
fi
# shellcheck disable=SC2016 # expanded by the inner shell
"${felhasznalo[@]}" env HOME="$hol" TMPDIR="$hol" TZ=Pacific/Kiritimati bash -c '
    set -e
    umask 077
    cd "$1/lapertek"
    # The snapshot'"'"'s version for the .deb alone: the source archive holds HEAD.
    sh cmake/parancs/debian_pillanatkep.sh .
    DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc -b >"$1/deb.log" 2>&1 ||
        { tail -n 40 "$1/deb.log"; exit 1; }
    git checkout -q -- debian/changelog
    cmake --workflow --preset windows-zip >/dev/null
    for preset in linux linux-aarch64 linux-armhf linux-armel; do
        cmake --workflow --preset "$preset" >/dev/null
    done
    cmake --workflow --preset web >/dev/null
    cmake -P cmake/parancs/forras_archivum.cmake >/dev/null' bash "$hol"
cp "$hol/deb.log" "$naplok/deb.log"
if grep -q 'Test #' "$naplok/deb.log"; then
    echo "DEB_BUILD_OPTIONS=nocheck ran the tests"
    exit 1
fi
echo "DEB_BUILD_OPTIONS=nocheck: no test built or run"
for csomag in build/kiadas/*; do
    case $csomag in
    *.deb) masik=$hol/$(basename "$csomag") ;;
    *-win64.zip) masik=$hol/lapertek/build/windows-zip/$(basename "$csomag") ;;
    *-web.zip) masik=$hol/lapertek/build/web/$(basename "$csomag") ;;
    *-linux-x86_64.tar.gz) masik=$hol/lapertek/build/linux/$(basename "$csomag") ;;
    *-linux-*.tar.gz)
        gep=${csomag##*-linux-}
        masik=$hol/lapertek/build/linux-${gep%.tar.gz}/$(basename "$csomag")
        ;;
    # The Debian source package's .orig.tar.gz is the source archive.
    *_*.orig.tar.gz)
        masik=$(basename "$csomag" .orig.tar.gz)
        masik=$hol/lapertek/build/forras/${masik/_/-}.tar.gz
        ;;
    *.tar.gz) masik=$hol/lapertek/build/forras/$(basename "$csomag") ;;
    *) continue ;;
    esac
    cmp "$csomag" "$masik"
    echo "same bytes on tmpfs: $(basename "$csomag") ($(wc -c <"$csomag") bytes)"
done
