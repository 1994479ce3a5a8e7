#!/usr/bin/env bash
# Proves: fedora: rpmbuild with Fedora's flags and macros: %ctest, %license, %find_lang, and the sources that debugedit finds, there and in RelWithDebInfo
# Tools: rpmbuild file rpm find-debuginfo eu-strip cpio cmake g++ git debugedit
# Packages: rpm file debugedit elfutils cpio build-essential cmake libgtest-dev strace groff-base po4a git
# Job: native builds and their tests
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadasi_adatok.sh
. "$(dirname "$0")/kozos/kiadasi_adatok.sh"
# shellcheck source=ellenorzesek/kozos/archivum.sh
. "$(dirname "$0")/kozos/archivum.sh"

# The spec and Fedora's macros are kept among the tests; rpmbuild takes the source archive.
naplozva forras.log cmake -P cmake/parancs/forras_archivum.cmake
mkdir -p "$tmp/rpm/SOURCES"
cp "build/forras/lapertek-$csomag_verzio.tar.gz" "$tmp/rpm/SOURCES/"
naplozva rpmbuild.log rpmbuild --nodeps --define "_topdir $tmp/rpm" --define "verzio $csomag_verzio" \
    --load tests/csomagolok/fedora.macros -ba tests/csomagolok/lapertek.spec
grep -E '^(100% tests passed|Wrote: )' "$naplok/rpmbuild.log" || true
grep -q '^100% tests passed' "$naplok/rpmbuild.log" || { echo "%ctest did not pass"; exit 1; }
grep -q 'redhat-linux-build' "$naplok/rpmbuild.log" || { echo "no build tree redhat-linux-build"; exit 1; }

rpm_fajl=$tmp/rpm/RPMS/$(uname -m)/lapertek-$csomag_verzio-1.$(uname -m).rpm
# The install's layout, the licence where %license puts it in place of the documents' folder.
# Debian 13's rpm compresses the manual pages, as Fedora's does; Debian 12's does not.
fajlok=$(rpm -qlp --noartifact "$rpm_fajl" 2>/dev/null | grep -v '^/usr/share/\(doc\|licenses\)/lapertek$')
utotag=''
grep -q '/lapertek\.6\.gz$' <<<"$fajlok" && utotag=.gz
csomag_elrendezese "Fedora's package" usr/share/licenses/lapertek "$utotag" <<<"$fajlok"
nyelvek=$(rpm -qp --qf '[%{FILENAMES} %{FILELANGS}\n]' "$rpm_fajl" 2>/dev/null | grep man)
grep -qx '/usr/share/man/hu/man6/lapertek.6[.a-z]* hu' <<<"$nyelvek" || {
    echo "%find_lang did not mark the Hungarian manual page: $nyelvek"
    exit 1
}
echo "%find_lang marked the Hungarian manual page as hu"
# The debug sources, as debugedit found them named in the program.
forrasok=$(rpm -qlp "$tmp/rpm/RPMS/$(uname -m)/lapertek-debugsource-$csomag_verzio-1.$(uname -m).rpm" \
    2>/dev/null | grep -E '/src/(main|kartyatabla)\.cpp$' || true)
[ "$(echo "$forrasok" | grep -c .)" = 2 ] || {
    echo "the debugsource package lacks src/main.cpp or src/kartyatabla.cpp: $forrasok"
    exit 1
}
echo "the debugsource package holds, as debugedit found them: $(echo "$forrasok" | tr '\n' ' ')"
# A packager's RelWithDebInfo build names its sources for debugedit as the plain build does:
# relative to the source tree, with the build tree inside it.
ki=$naplok/RelWithDebInfo
naplozva relwithdebinfo.log cmake -S . -B "$ki" -D BUILD_TESTING=OFF -D CMAKE_BUILD_TYPE=RelWithDebInfo
naplozva relwithdebinfo-build.log cmake --build "$ki"
debugedit -b "$PWD" -d /usr/src/debug/lapertek -l "$tmp/lista" "$ki/lapertek"
forrasok=$(tr '\0' '\n' <"$tmp/lista" | { grep '^src/.*\.cpp$' || true; } | sort -u | tr '\n' ' ')
if [ -z "$forrasok" ]; then
    echo "RelWithDebInfo: debugedit finds no source of src/ in the program; it lists:"
    tr '\0' '\n' <"$tmp/lista" | sort -u
    exit 1
fi
echo "RelWithDebInfo: debugedit lists $forrasok"
