#!/usr/bin/env bash
# Proves: documents: every table of cards that a reader sees, and the page's cards, are the program's own
# Tools: sed awk grep msgcat
# Packages: gettext
# Job: sources and history
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"

# The program's table, symbol=points a line, in its order.
kartyak=$(sed -n 's/^const char kartyak\[meret\] = {\(.*\)};$/\1/p' src/kartyatabla.cpp |
    tr -d "' " | tr ',' '\n')
ertekek=$(sed -n 's/^const int ertekek\[meret\] = {\(.*\)};$/\1/p' src/kartyatabla.cpp |
    tr -d ' ' | tr ',' '\n')
vart=$(paste -d= <(echo "$kartyak") <(echo "$ertekek"))
if [ "$(echo "$vart" | wc -l)" != 8 ] || grep -qvE '^.=[0-9]+$' <<<"$vart"; then
    echo "src/kartyatabla.cpp: its table could not be read: $vart"
    exit 1
fi
echo "the program's table: $(echo "$vart" | tr '\n' ' ')"

# Fails unless the symbol=points lines on standard input are the program's, in its order.
egyezik() {
    local kapott
    kapott=$(cat)
    if [ "$kapott" != "$vart" ]; then
        echo "$1 does not list the program's cards and points:"
        diff <(echo "$vart") <(echo "$kapott") || true
        exit 1
    fi
    echo "$1: the program's cards and points"
}
# README's tables: | `S` | name | points |
# shellcheck disable=SC2016 # the backquotes are README's
for readme in README.md README.hu.md; do
    sed -n 's/^| `\(.\)` *|[^|]*| *\([0-9]*\) *|$/\1=\2/p' "$readme" | egyezik "$readme"
done
# The manual's table: .B S, then "name, points".
awk '/^\.B .$/ { jel = $2; next } jel != "" && /, [0-9]+$/ { print jel "=" $NF } { jel = "" }' \
    doc/lapertek.6.in | egyezik doc/lapertek.6.in
# Its Hungarian translation, whose entries follow the English page's.
msgcat --no-wrap doc/po/hu.po | awk '
    /^msgid / { id = substr($0, 8, length($0) - 8) }
    /^msgstr / {
        str = substr($0, 9, length($0) - 9)
        n = split(str, r, ", ")
        if (jel != "" && n > 1 && r[n] ~ /^[0-9]+$/) print jel "=" r[n]
        jel = (id ~ /^B<.>$/) ? substr(id, 3, 1) : ""
    }' | egyezik doc/po/hu.po
# The symbols alone, in order: Debian's description and the web page's.
jelek=$(echo "$kartyak" | paste -sd' ')
leiras=$(sed -n 's/.*(\([^)]*\)).*/\1/p' debian/control | grep -E '^., ' | tr -d ',')
[ "$leiras" = "$jelek" ] || { echo "debian/control names the cards ($leiras), not $jelek"; exit 1; }
echo "debian/control: the program's symbols, $jelek"
# The page's cards: each button's symbol, its value and its Hungarian name, the players' guide's,
# in the program's order.
# shellcheck disable=SC2016 # the backquotes are README's
nevek=$(sed -n 's/^| `\(.\)` *| *\([^ |]*\) *| *[0-9]* *|$/\1=\2/p' README.hu.md)
gomb_sorok=$(grep -c '<button type="button" value=' web/index.html.in || true)
gomb='<button type="button" value="\(.\)"><span class="jel">\1</span>'
gomb+=' <span class="nev">\([^<]*\)</span></button>'
gombok=$(sed -n "s|^$gomb\$|\\1=\\2|p" web/index.html.in)
if [ "$gomb_sorok" != "$(echo "$gombok" | grep -c .)" ] || [ "$gombok" != "$nevek" ] ||
    [ "$(echo "$gombok" | cut -d= -f1)" != "$kartyak" ]; then
    echo "web/index.html.in: its $gomb_sorok cards are not the program's, named as README.hu.md" \
        "names them:"
    diff <(echo "$nevek") <(echo "$gombok") || true
    exit 1
fi
echo "web/index.html.in: the program's cards, named as README.hu.md names them:" \
    "$(echo "$gombok" | paste -sd' ')"
