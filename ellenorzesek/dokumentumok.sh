#!/usr/bin/env bash
# Proves: documents: every table of cards that a reader sees, their examples' answers, and the page's cards, are the program's own
# Tools: cmake diff
# Packages: cmake diffutils
# Job: sources and history
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"

# The deck is written from the program's table by one command; a document is stale where what it
# writes differs from the tree.
cmake -D "CEL=$tmp/uj" -P cmake/parancs/pakli.cmake
elavult=()
while read -r fajl; do
    if diff -u "$fajl" "$tmp/uj/$fajl"; then
        echo "$fajl: the program's deck"
    else
        elavult+=("$fajl")
    fi
done < <(cd "$tmp/uj" && find . -type f | sed 's|^\./||' | sort)
if [ ${#elavult[@]} -gt 0 ]; then
    echo "stale: ${elavult[*]}; cmake -P cmake/parancs/pakli.cmake writes the program's deck"
    exit 1
fi
