#!/usr/bin/env bash
# Proves: gtest-nelkul: every golden and terminal case, without GoogleTest
# Tools: cmake g++
# Packages: build-essential cmake strace groff-base man-db po4a
# Job: native builds and their tests
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"

cmake --workflow --preset gtest-nelkul --fresh | tee "$naplok/workflow.log"
if ! grep -F 'the unit test kartyatabla is left out' "$naplok/workflow.log"; then
    echo "configuring did not say that the unit test is left out"
    exit 1
fi
ctest --preset gtest-nelkul -N >"$naplok/tesztek.txt"
if grep -q 'Test *#[0-9]*: kartyatabla$' "$naplok/tesztek.txt" ||
    ! grep -q 'Test *#[0-9]*: terminal$' "$naplok/tesztek.txt"; then
    cat "$naplok/tesztek.txt"
    echo "expected the golden and terminal cases, without the unit test"
    exit 1
fi
echo "registered: the terminal case and $(grep -c 'Test *#' "$naplok/tesztek.txt") in all, no unit test"
