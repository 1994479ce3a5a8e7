#!/usr/bin/env bash
# Proves: documents: every table of cards that a reader sees, their examples' answers, and the page's cards, are the program's own
# Tools: cmake diff
# Packages: cmake diffutils
# Job: sources and history
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"

# The deck is written from the program's table by one command; a document is stale where what it
# writes differs from the tree.
fajlok=(README.md README.hu.md doc/lapertek.6.in doc/po/hu.po debian/control web/index.html.in)
for fajl in "${fajlok[@]}"; do
    mkdir -p "$tmp/uj/$(dirname "$fajl")"
done
cmake -D "CEL=$tmp/uj" -P cmake/parancs/pakli.cmake
elavult=()
for fajl in "${fajlok[@]}"; do
    if diff -u "$fajl" "$tmp/uj/$fajl"; then
        echo "$fajl: the program's deck"
    else
        elavult+=("$fajl")
    fi
done
if [ ${#elavult[@]} -gt 0 ]; then
    echo "stale: ${elavult[*]}; cmake -P cmake/parancs/pakli.cmake writes the program's deck"
    exit 1
fi
