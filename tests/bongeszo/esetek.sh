#!/bin/sh
# Prints the golden cases that the web build can show, the rows of tests/esetek whose kinds
# tests/fajtak runs on web, one a line: NAME, the input and the output in hexadecimal, and the
# exit status.
# usage: esetek.sh TABLE
# shellcheck disable=SC2317 # the row kinds below are called by the table, not here
set -eu
hex() {
    # shellcheck disable=SC2059 # the table's texts are printf formats
    printf "$1" | od -An -v -tx1 | tr -d ' \n'
}
sor() { printf '%s %s %s %s\n' "$1" "$(hex "$2")_" "$(hex "$3")_" "$4"; }
# The kinds that run on the page print their rows; the others, none.
while read -r fajta forma hol; do
    case $fajta in '' | '#'*) continue ;; esac
    case " $hol " in
    *" web "*)
        if [ "$forma" != fajl ]; then
            echo "tests/fajtak: $fajta, of shape $forma, cannot run on the page" >&2
            exit 1
        fi
        eval "$fajta() { sor \"\$@\"; }"
        ;;
    *) eval "$fajta() { :; }" ;;
    esac
done <"$(dirname "$1")/fajtak"
# shellcheck source=tests/esetek
. "$1"
