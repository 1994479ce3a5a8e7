#!/usr/bin/env bash
# Proves: pakli: no test, check, benchmark or CI script spells the deck's points, but reads them from the program's table
# Tools: git grep sed
# Packages: git grep sed
# Job: sources and history
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/pakli.sh
. "$(dirname "$0")/kozos/pakli.sh"

# The tests of the deck itself state its points: the golden table, the program's answers, and
# the table's unit test. Everything else that needs a card's points takes them from
# src/kartyatabla.cpp, so that a change of the deck changes them with it.
sajat=(tests/esetek tests/kartyatabla_teszt.cpp)
pakli_beolvas src/kartyatabla.cpp
if [ "${#pontok[@]}" -lt 2 ]; then
    echo "src/kartyatabla.cpp: no table of points 'const int ertekek[meret] = {...};'"
    exit 1
fi
# An answer spelled, a piece of the table that begins or ends it, or three points in its order.
mintak=('erteke: [0-9]')
for ((i = 0; i + 1 < ${#pontok[@]}; i++)); do
    par="${pontok[i]}, ${pontok[i + 1]}"
    mintak+=("[{]${par}([^0-9]|$)" "(^|[^0-9])${par}[}]")
    if ((i + 2 < ${#pontok[@]})); then
        mintak+=("(^|[^0-9])$par, ${pontok[i + 2]}([^0-9]|$)")
    fi
done
kizart=()
for fajl in "${sajat[@]}"; do kizart+=(":(exclude)$fajl"); done
minta=$(IFS='|'; echo "${mintak[*]}")
if git grep -nE "$minta" -- tests ellenorzesek bench .ci debian/tests "${kizart[@]}" \
    ':(exclude)*package-lock.json'; then
    echo "the lines above spell the deck's points: read them from src/kartyatabla.cpp," \
        "as cmake/parancs/pakli.cmake and ellenorzesek/web.sh do"
    exit 1
fi
echo "no test, check, benchmark or CI script but ${sajat[*]} spells the deck's points" \
    "(${pontok[*]})"
