#!/usr/bin/env bash
# Proves: debug sources: a distribution's build and RelWithDebInfo list src/ for debugedit
# Tools: cmake g++ debugedit
# Packages: build-essential cmake debugedit
# Job: native builds and their tests
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"

# A distribution's debug package holds the sources that debugedit finds named in the program,
# as Fedora's and Arch's find them: relative to the source tree, with the build tree inside it.
# The plain build with a distribution's flags must name them, and so must RelWithDebInfo.
for sor in "plain, CXXFLAGS=-O2 -g|-O2 -g|" "RelWithDebInfo||RelWithDebInfo"; do
    IFS='|' read -r mi jelzok tipus <<<"$sor"
    ki=$naplok/${tipus:-plain}
    CXXFLAGS=$jelzok naplozva "${tipus:-plain}.log" cmake -S . -B "$ki" -D BUILD_TESTING=OFF \
        ${tipus:+-D CMAKE_BUILD_TYPE="$tipus"}
    naplozva "${tipus:-plain}-build.log" cmake --build "$ki"
    debugedit -b "$PWD" -d /usr/src/debug/lapertek -l "$tmp/lista" "$ki/lapertek"
    forrasok=$(tr '\0' '\n' <"$tmp/lista" | { grep '^src/.*\.cpp$' || true; } | sort -u | tr '\n' ' ')
    if [ -z "$forrasok" ]; then
        echo "$mi: debugedit finds no source of src/ in the program; it lists:"
        tr '\0' '\n' <"$tmp/lista" | sort -u
        exit 1
    fi
    echo "$mi: debugedit lists $forrasok"
done
