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
