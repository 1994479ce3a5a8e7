#!/usr/bin/env bash
# Proves: source release: no debian/, its commit's time, built read-only from outside
# Tools: cmake g++ git gzip
# Packages: build-essential cmake libgtest-dev strace groff-base man-db po4a git
# Job: packages
# Container: --privileged --shm-size=2g
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadasi_adatok.sh
. "$(dirname "$0")/kozos/kiadasi_adatok.sh"

cmake -P cmake/parancs/forras_archivum.cmake
archivum=build/forras/lapertek-$csomag_verzio.tar.gz
felso=lapertek-$csomag_verzio
# Debian's packaging stays out, which its source package adds.
if tar -tzf "$archivum" | grep -q "^$felso/debian/"; then
    echo "the source archive holds debian/"
    exit 1
fi
echo "the source archive holds no debian/"
# CPack's own source package would pack whatever lies in the tree, build trees included.
cmake -S . -B "$tmp/celok" >/dev/null
if cmake --build "$tmp/celok" --target help | grep -q package_source; then
    echo "the build offers package_source"
    exit 1
fi
echo "no package_source target"
# Unpacked, made read-only and built outside it, with its tests, it passes.
mkdir "$tmp/forras"
tar -xzf "$archivum" -C "$tmp/forras"
chmod -R a-w "$tmp/forras"
visszavonasok+=("chmod -R u+w '$tmp/forras'")
# Built from the archive with no git to ask, the program carries the archive's commit time.
env -u SOURCE_DATE_EPOCH GIT_DIR=/nonexistent \
    cmake -S "$tmp/forras/$felso" -B "$tmp/forras-build" -D BUILD_TESTING=ON |
    tee "$naplok/cmake.log" | grep -F 'release time'
commit_ido=$(TZ=UTC0 date -d "@$(git log -1 --format=%ct)" '+%Y-%m-%d %H:%M:%S')
if ! grep -qF "release time $commit_ido UTC, from the source archive" "$naplok/cmake.log"; then
    echo "a build from the source archive does not take the commit's time, $commit_ido"
    exit 1
fi
cmake --build "$tmp/forras-build" >/dev/null
# The whole log stays, where .ci/run finds any case that skipped.
naplozva ctest.log ctest --test-dir "$tmp/forras-build" --no-tests=error
tail -n 3 "$naplok/ctest.log"
