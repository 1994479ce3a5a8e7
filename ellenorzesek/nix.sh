#!/usr/bin/env bash
# Proves: nix: a build as Nix's stdenv makes it (read-only source, no HOME, git or network, 1980) into a store path
# Tools: cmake g++ make ctest unshare git
# Packages: build-essential cmake libgtest-dev strace groff-base po4a util-linux git
# Job: packages
# Container: --privileged --shm-size=2g
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadasi_adatok.sh
. "$(dirname "$0")/kozos/kiadasi_adatok.sh"
# shellcheck source=ellenorzesek/kozos/archivum.sh
. "$(dirname "$0")/kozos/archivum.sh"

# The source archive unpacked and made read-only, as the store holds it; the build tree outside
# it; a git that tells where it was called, since Nix's builder has none; no network, as in
# Nix's sandbox.
naplozva forras.log cmake -P cmake/parancs/forras_archivum.cmake
mkdir "$tmp/forras" "$tmp/bin"
tar -xzf "build/forras/lapertek-$csomag_verzio.tar.gz" -C "$tmp/forras"
forras=$tmp/forras/lapertek-$csomag_verzio
chmod -R a-w "$forras"
printf '#!/bin/sh\necho "git $*" >>"%s"\nexit 127\n' "$tmp/git-hivasok" >"$tmp/bin/git"
chmod +x "$tmp/bin/git"
out=$tmp/nix/store/0c8rz6bw5ylhm4sk4nqyfkdpz3hyv06l-lapertek-$csomag_verzio
nix() {
    unshare --net env -i PATH="$tmp/bin:/usr/bin:/bin" HOME=/homeless-shelter \
        TMPDIR="$tmp" SOURCE_DATE_EPOCH=315532800 NIX_BUILD_CORES=2 "$@"
}
naplozva cmake.log nix cmake -S "$forras" -B "$tmp/build" -D CMAKE_BUILD_TYPE=Release \
    -D CMAKE_INSTALL_PREFIX="$out" -D CMAKE_INSTALL_BINDIR=bin -D CMAKE_INSTALL_MANDIR=share/man \
    -D CMAKE_INSTALL_DOCDIR=share/doc/lapertek -D CMAKE_SKIP_BUILD_RPATH=ON \
    -D LAPERTEK_REQUIRE_HUNGARIAN_MANUAL=ON
naplozva build.log nix cmake --build "$tmp/build" -j 2
naplozva ctest.log nix ctest --test-dir "$tmp/build" -j 2 --output-on-failure
grep '^100% tests passed' "$naplok/ctest.log" || { echo "the tests did not pass"; exit 1; }
naplozva install.log nix cmake --install "$tmp/build"
if [ -e "$tmp/git-hivasok" ]; then
    echo "the build called git, which Nix's builder has not:"
    cat "$tmp/git-hivasok"
    exit 1
fi
echo "the build called no git"
vannak "$out" "${telepitett[@]}"
if ! diff <(printf '%s\n' "${telepitett[@]}" | sort) <(cd "$out" && find . -type f |
    sed 's|^\./||' | sort); then
    echo "the store path holds other files than the install's layout"
    exit 1
fi
echo "the store path holds the install's layout, and nothing else"
kezikonyv_kelte "the manual page, with SOURCE_DATE_EPOCH of 1980" <"$out/share/man/man6/lapertek.6"
