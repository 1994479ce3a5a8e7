#!/usr/bin/env bash
# Proves: windows: MinGW-w64 cross-build, every test under wine, the zip
# Tools: cmake make x86_64-w64-mingw32-g++-posix wine tmux strip-nondeterminism bsdtar zipinfo groff po4a-translate pandoc iconv git
# Packages: cmake make g++-mingw-w64-x86-64-posix wine tmux strip-nondeterminism libarchive-tools unzip groff-base po4a pandoc git
# Job: packages
# Container: --privileged --shm-size=2g
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadasi_adatok.sh
. "$(dirname "$0")/kozos/kiadasi_adatok.sh"
# shellcheck source=ellenorzesek/kozos/archivum.sh
. "$(dirname "$0")/kozos/archivum.sh"

cmake --workflow --preset windows --fresh
zip=$(egyetlen "build/windows/lapertek-$csomag_verzio-win64.zip")
felso=$(basename "$zip" .zip)
(cd "$tmp" && cmake -E tar xf "$OLDPWD/$zip")
vannak "$tmp/$felso" bin/lapertek.exe README.txt LICENSE.txt CHANGELOG.txt NOTICES.txt MANUAL.txt \
    OLVASSEL.txt KEZIKONYV.txt
kozlemenyek_rendben "$tmp/$felso/NOTICES.txt" "GCC RUNTIME LIBRARY EXCEPTION" \
    "mingw-w64-libraries/winpthreads/" "Files: mingw-w64-crt/" "GNU GENERAL PUBLIC LICENSE"
# Every line of the texts ends in CR LF, for Notepad.
for szoveg in README.txt LICENSE.txt CHANGELOG.txt NOTICES.txt MANUAL.txt OLVASSEL.txt KEZIKONYV.txt; do
    if grep -qv "$(printf '\r')\$" "$tmp/$felso/$szoveg"; then
        echo "$szoveg has a line that does not end in CR LF"
        exit 1
    fi
    echo "CR LF line ends: $szoveg"
done
# The manual is the page, as text for a reader with no man, and README tells where it is.
# Its foot names the packages' version, into which groff's 78 columns may run the date where a
# snapshot's is long: its start is read there, and the whole in the page itself.
for szoveg in "LAPERTEK(6)" "lapertek ${csomag_verzio:0:20}" "EXIT STATUS" "Nincs ilyen lap!"; do
    grep -qF "$szoveg" "$tmp/$felso/MANUAL.txt" || { echo "MANUAL.txt lacks: $szoveg"; exit 1; }
done
if ! head -n 1 build/windows/lapertek.6 | grep -qF "\"lapertek $csomag_verzio\""; then
    echo "the manual page names another version than $csomag_verzio"
    exit 1
fi
if LC_ALL=C grep -q '[^ -~'"$(printf '\r')"']' "$tmp/$felso/MANUAL.txt"; then
    echo "MANUAL.txt holds other than printable ASCII, such as a terminal's overstrikes:"
    LC_ALL=C grep -n '[^ -~'"$(printf '\r')"']' "$tmp/$felso/MANUAL.txt" | head -n 5
    exit 1
fi
grep -qF 'MANUAL.txt' "$tmp/$felso/README.txt" || { echo "README.txt names no MANUAL.txt"; exit 1; }
echo "MANUAL.txt: the manual page as plain text, $(wc -l <"$tmp/$felso/MANUAL.txt") lines; README.txt points to it"
# The Hungarian texts are UTF-8 with a byte order mark, by which every Notepad reads them, and
# are the guide and the translated page; the guide points to the page.
bom=$(printf '\357\273\277')
for sor in "OLVASSEL.txt|A lapok|KEZIKONYV.txt" "KEZIKONYV.txt|KILÉPÉSI KÓD|PÉLDÁK"; do
    IFS='|' read -r szoveg elso masodik <<<"$sor"
    if [ "$(head -c 3 "$tmp/$felso/$szoveg")" != "$bom" ] ||
        ! iconv -f UTF-8 -t UTF-8 "$tmp/$felso/$szoveg" >/dev/null ||
        ! grep -qF "$elso" "$tmp/$felso/$szoveg" || ! grep -qF "$masodik" "$tmp/$felso/$szoveg"; then
        echo "$szoveg is not UTF-8 with a byte order mark holding '$elso' and '$masodik'"
        exit 1
    fi
    echo "$szoveg: UTF-8 with a byte order mark, holds '$elso' and '$masodik'"
done
# Every text that holds a byte beyond ASCII begins with the mark, README.txt's Hungarian too.
for szoveg in "$tmp/$felso"/*.txt; do
    if LC_ALL=C grep -q '[^ -~'"$(printf '\t\r')"']' "$szoveg" &&
        [ "$(head -c 3 "$szoveg")" != "$bom" ]; then
        echo "$(basename "$szoveg") holds bytes beyond ASCII and no byte order mark"
        exit 1
    fi
done
echo "every text with bytes beyond ASCII begins with a byte order mark"
# The guide is plain text: Notepad would show Markdown's marks as they stand.
if grep -nE '`|\*\*|^#|^ *\|' "$tmp/$felso/OLVASSEL.txt"; then
    echo "OLVASSEL.txt holds Markdown's marks"
    exit 1
fi
echo "OLVASSEL.txt: plain text, no marks of Markdown"
# Without the marks of code, no symbol may stand bare among words, nor two colons on a line, nor
# a text of the program outside quotes; each heading of the guide is marked as its level.
sh tests/sima_szoveg.sh -m README.hu.md "$tmp/$felso/OLVASSEL.txt"
sh tests/sima_szoveg.sh "$tmp/$felso/KEZIKONYV.txt"
echo "OLVASSEL.txt and KEZIKONYV.txt: every symbol and text of the program quoted, no two colons" \
    "on a line, every heading of the guide marked as its level"
# The manual in Notepad begins with its first section and ends with its last line of text.
sed '1s/^\xef\xbb\xbf//' "$tmp/$felso/KEZIKONYV.txt" | tr -d '\r' >"$tmp/kezikonyv"
if [ "$(head -n 1 "$tmp/kezikonyv")" != NÉV ] || [ -z "$(tail -n 1 "$tmp/kezikonyv")" ] ||
    grep -q 'LAPERTEK(6)' "$tmp/kezikonyv"; then
    echo "KEZIKONYV.txt holds the manual page's header or footer, or blank lines around them"
    exit 1
fi
echo "KEZIKONYV.txt: no header, no footer"
# Wine started as the tests start it, with its own temporary directory, and the messages of its
# start-up in its log.
export WINEPREFIX=$PWD/build/windows/tests/wine WINEDEBUG=-all
env -u TMPDIR sh tests/wine.sh indul
valaszol "zipped program" windows "tizes nagy_k" env -u TMPDIR wine "$tmp/$felso/bin/lapertek.exe"
env -u TMPDIR sh tests/wine.sh leall

# Fails unless zip $1 holds the times of a release at second $2: the exact second in each
# entry's UT field, and that second rounded down to an even one in its DOS time, which holds
# even seconds only.
zip_ideje() {
    bejegyzesek_rendben "$1" "" "$2" bin/lapertek.exe
    local dos
    dos=$(TZ=UTC0 zipinfo -v "$1" | sed -n 's/^ *file last modified on (DOS date\/time): *//p' |
        sort -u | while read -r ev ho nap ora; do TZ=UTC0 date -d "$nap $ho $ev $ora" +%s; done)
    if [ "$dos" != $(($2 / 2 * 2)) ]; then
        echo "the DOS times of $1 are not $2 rounded down to an even second: $dos"
        exit 1
    fi
    echo "DOS time of every entry: $dos"
}
zip_ideje "$zip" "$kiadasi_ido"
# A release can be made at any second; the zip packer alone, without wine or tests.
paratlan=$(((kiadasi_ido / 2) * 2 + 1))
SOURCE_DATE_EPOCH=$paratlan cmake --preset windows-zip -B build/zip-paratlan --fresh >/dev/null
cmake --build build/zip-paratlan >/dev/null
(cd build/zip-paratlan && SOURCE_DATE_EPOCH=$paratlan cpack >/dev/null)
zip_ideje "build/zip-paratlan/$(basename "$zip")" "$paratlan"
echo "released at an odd second, $paratlan: the zip's times are right"

# A source tree and a build tree beyond ASCII in the C locale, as a user's may be: configuring
# works and says in a line what packing needs; packing refuses without it and packs with it.
hol="$tmp/két szó"
git clone -q . "$hol/lapertek"
ahol "$hol/lapertek" cmake --preset windows-zip >"$naplok/ekezetes.log" 2>&1 || {
    tail -n 20 "$naplok/ekezetes.log"
    echo "configuring in $hol failed in the C locale"
    exit 1
}
grep -F 'pack with LC_ALL=C.UTF-8' "$naplok/ekezetes.log"
naplozva ekezetes-epites.log cmake --build "$hol/lapertek/build/windows-zip"
if ahol "$hol/lapertek/build/windows-zip" cpack >"$naplok/ekezetes-cpack.log" 2>&1 ||
    ! grep -qF 'set LC_ALL=C.UTF-8' "$naplok/ekezetes-cpack.log"; then
    echo "cpack in $hol, in the C locale, did not stop with what to set"
    exit 1
fi
naplozva ekezetes-cpack-utf8.log ahol "$hol/lapertek/build/windows-zip" env LC_ALL=C.UTF-8 cpack
egyetlen "$hol/lapertek/build/windows-zip/lapertek-*-win64.zip" >/dev/null
echo "in $hol: configured in the C locale, packed in C.UTF-8, as configuring said"
