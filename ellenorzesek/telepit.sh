#!/usr/bin/env bash
# Proves: install: a plain build, dynamically linked, its tests, and what cmake --install lays out
# Tools: cmake g++ make readelf ctest po4a-translate git
# Packages: build-essential cmake libgtest-dev strace groff-base man-db po4a make git
# Job: native builds and their tests
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadasi_adatok.sh
. "$(dirname "$0")/kozos/kiadasi_adatok.sh"
# shellcheck source=ellenorzesek/kozos/archivum.sh
. "$(dirname "$0")/kozos/archivum.sh"

# README's own commands, in a build tree of the check's own, timed: the first answer comes in
# seconds, tests built and all.
kezdet=$(date +%s)
cmake -S . -B "$tmp/build" && cmake --build "$tmp/build"
valasz=$(echo f | "$tmp/build/lapertek")
echo "README's first command answered in $(($(date +%s) - kezdet)) s: ${valasz##*:}"
if ! readelf -d "$tmp/build/lapertek" | grep -q 'NEEDED.*libstdc++'; then
    echo "the plain build does not link the C++ runtime dynamically"
    exit 1
fi

# A packager's test step after a plain configure runs the golden cases.
naplozva ctest.log ctest --test-dir "$tmp/build"
if ! grep -E 'tests passed' "$naplok/ctest.log"; then
    echo "ctest after a plain configure ran no test: $(tail -n 3 "$naplok/ctest.log")"
    exit 1
fi
esetek=$(grep -cE 'Test +#[0-9]+: eset\.' "$naplok/ctest.log" || true)
if [ "$esetek" = 0 ]; then
    echo "ctest after a plain configure ran no golden case"
    exit 1
fi
echo "ctest after a plain configure ran $esetek golden cases"

# The install lays out these files and no other, no test program among them.
cmake --install "$tmp/build" --prefix "$tmp/prefix"
vannak "$tmp/prefix" "${telepitett[@]}"
if ! diff <(printf '%s\n' "${telepitett[@]}" | sort) <(cd "$tmp/prefix" && find . -type f |
    sed 's|^\./||' | sort); then
    echo "the install lays out other files than these: ${telepitett[*]}"
    exit 1
fi
echo "nothing else installed"

# The manual carries the release's date, whatever SOURCE_DATE_EPOCH the builder sets: here the
# first day that a zip can hold, as Nix sets it.
SOURCE_DATE_EPOCH=315532800 naplozva kezikonyv.log cmake -S . -B "$naplok/1980" -D BUILD_TESTING=OFF
kezikonyv_kelte "the manual page, with SOURCE_DATE_EPOCH of 1980" <"$naplok/1980/lapertek.6"

# The components together lay out the whole install; without engedely, all but the licence.
for osszetevo in program kezikonyv dokumentumok; do
    cmake --install "$tmp/build" --prefix "$tmp/reszek" --component "$osszetevo"
done
if ! diff <(printf '%s\n' "${telepitett[@]}" | grep -vx 'share/doc/lapertek/LICENSE' | sort) \
    <(cd "$tmp/reszek" && find . -type f | sed 's|^\./||' | sort); then
    echo "the components program, kezikonyv and dokumentumok lay out other files than all but LICENSE"
    exit 1
fi
cmake --install "$tmp/build" --prefix "$tmp/reszek" --component engedely
vannak "$tmp/reszek" share/doc/lapertek/LICENSE
echo "the components program, kezikonyv and dokumentumok install all but the licence, engedely it"

# A tree with neither git nor the archive's commit time builds and tests its program, warning;
# only packing it stops, naming SOURCE_DATE_EPOCH.
lepes "a tree without git and without a commit time"
git archive --format=tar HEAD | (mkdir "$tmp/ido_nelkul" && tar -x -C "$tmp/ido_nelkul")
# shellcheck disable=SC2016 # the placeholder that git archive leaves without export-subst
echo '$Format:%ct$' >"$tmp/ido_nelkul/cmake/konfiguralas/commit_ido"
naplozva ido_nelkul.log env -u SOURCE_DATE_EPOCH cmake -S "$tmp/ido_nelkul" -B "$tmp/ido_nelkul/b"
grep -A3 'Warning' "$naplok/ido_nelkul.log" | grep -q 'no release time' || {
    echo "configuring without a release time gave no warning"
    exit 1
}
naplozva ido_nelkul_build.log cmake --build "$tmp/ido_nelkul/b"
naplozva ido_nelkul_ctest.log ctest --test-dir "$tmp/ido_nelkul/b"
if (cd "$tmp/ido_nelkul/b" && env -u SOURCE_DATE_EPOCH cpack -G TGZ) >"$naplok/cpack.log" 2>&1 ||
    ! grep -q 'SOURCE_DATE_EPOCH' "$naplok/cpack.log"; then
    echo "packing without a release time did not stop naming SOURCE_DATE_EPOCH:"
    cat "$naplok/cpack.log"
    exit 1
fi
echo "without a release time: configured with a warning, built, tested; packing stopped"

# Without po4a-translate, the Hungarian manual page leaves the build with a status line, unless
# LAPERTEK_REQUIRE_HUNGARIAN_MANUAL asks for it: then configuring fails, naming po4a. Where
# find_program looks nowhere, po4a-translate is missing however this system installed it.
lepes "without po4a-translate, and the Hungarian manual page required"
po4a_nelkul=(-D CMAKE_CXX_COMPILER="$(command -v g++)" -D CMAKE_MAKE_PROGRAM="$(command -v make)"
    -D CMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF
    -D CMAKE_FIND_USE_SYSTEM_ENVIRONMENT_PATH=OFF -D BUILD_TESTING=OFF)
naplozva po4a_nelkul.log cmake -S . -B "$tmp/po4a_nelkul" "${po4a_nelkul[@]}"
grep 'No po4a-translate' "$naplok/po4a_nelkul.log"
if cmake -S . -B "$tmp/po4a_kell" "${po4a_nelkul[@]}" -D LAPERTEK_REQUIRE_HUNGARIAN_MANUAL=ON \
    >"$naplok/po4a_kell.log" 2>&1 || ! grep -q 'No po4a-translate' "$naplok/po4a_kell.log"; then
    echo "with LAPERTEK_REQUIRE_HUNGARIAN_MANUAL on, a missing po4a-translate did not stop configure:"
    cat "$naplok/po4a_kell.log"
    exit 1
fi
echo "with LAPERTEK_REQUIRE_HUNGARIAN_MANUAL on, configuring without po4a-translate failed, naming it"
