#!/usr/bin/env bash
# Proves: arch: makepkg as nobody, with Arch's flags and CMAKE_BUILD_TYPE=None, builds, checks and packages the source archive
# Tools: makepkg pacman bsdtar fakeroot runuser cmake g++ git
# Packages: makepkg pacman-package-manager libarchive-tools fakeroot util-linux build-essential cmake libgtest-dev strace groff-base po4a git
# Job: native builds and their tests
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadasi_adatok.sh
. "$(dirname "$0")/kozos/kiadasi_adatok.sh"
# shellcheck source=ellenorzesek/kozos/archivum.sh
. "$(dirname "$0")/kozos/archivum.sh"

# The PKGBUILD and Arch's flags are kept among the tests; makepkg takes the source archive, in a
# folder of an unprivileged user's, as nobody, with no database of pacman's (-d).
naplozva forras.log cmake -P cmake/parancs/forras_archivum.cmake
# nobody must reach the folder, so it lies where every user may enter.
hol=$(mktemp -d "$kozos_tmp/arch.XXXXXX")
visszavonasok+=("rm -rf '$hol'")
cp tests/csomagolok/PKGBUILD tests/csomagolok/makepkg.conf "build/forras/lapertek-$csomag_verzio.tar.gz" \
    "$hol/"
sed -i "s/^pkgver=VERZIO\$/pkgver=$csomag_verzio/" "$hol/PKGBUILD"
chown -R nobody "$hol"
naplozva makepkg.log ahol "$hol" runuser -u nobody -- env -u TMPDIR HOME="$hol" \
    makepkg --config "$hol/makepkg.conf" -d
grep -E '^(==> Starting (build|check)|100% tests passed)' "$naplok/makepkg.log"
grep -q '^100% tests passed' "$naplok/makepkg.log" || { echo "check() did not pass"; exit 1; }
if ! grep -q '^CMAKE_BUILD_TYPE:STRING=None$' "$hol/src/build/CMakeCache.txt" ||
    ! grep -q '^CMAKE_CXX_FLAGS:STRING=.*-march=x86-64.*-D_GLIBCXX_ASSERTIONS' \
        "$hol/src/build/CMakeCache.txt"; then
    echo "the build did not take CMAKE_BUILD_TYPE=None and Arch's flags"
    exit 1
fi
echo "built with CMAKE_BUILD_TYPE=None and Arch's CXXFLAGS"

# The install's layout, the licence in /usr/share/licenses only, the pages compressed.
tar -tzf "$hol/lapertek-$csomag_verzio-1-$(uname -m).pkg.tar.gz" | grep -v '/$' | grep -v '^\.' |
    csomag_elrendezese "Arch's package" usr/share/licenses/lapertek .gz
