#!/usr/bin/env bash
# Proves: tests without GoogleTest: every golden and terminal case
# Tools: cmake g++
# shellcheck source=ellenorzesek/kozos.sh
. "$(dirname "$0")/kozos.sh"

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
