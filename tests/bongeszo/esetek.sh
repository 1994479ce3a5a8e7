#!/bin/sh
# Prints the golden cases that the web build can show, the rows of kinds eset and posix of
# tests/esetek, one a line: NAME, the input and the output in hexadecimal, and the exit status.
# usage: esetek.sh TABLE
# shellcheck disable=SC2317 # the row kinds below are called by the table, not here
set -eu
hex() {
    # shellcheck disable=SC2059 # the table's texts are printf formats
    printf "$1" | od -An -v -tx1 | tr -d ' \n'
}
eset() { printf '%s %s %s %s\n' "$1" "$(hex "$2")_" "$(hex "$3")_" "$4"; }
posix() { eset "$@"; }
windows() { :; }
hibas() { :; }
posix_hibas() { :; }
windows_hibas() { :; }
indito() { :; }
ketszer() { :; }
utana() { :; }
jelzes() { :; }
# shellcheck source=tests/esetek
. "$1"
