# The program's deck, for the checks that need a card's points rather than spell them: they
# source this after keret.sh.
# shellcheck shell=bash disable=SC2034 # arrays for the checks that source this
# Sets jelek to the symbols and pontok to the points of the table in $1, src/kartyatabla.cpp or a
# copy of it, which pair up by position; either is empty where the table is not of the shape read
# here.
pakli_beolvas() {
    local tabla=$1
    IFS=, read -ra jelek <<<"$(sed -n "s/^const char kartyak\[meret\] = {\(.*\)};\$/\1/p" \
        "$tabla" | tr -d "' ")"
    IFS=, read -ra pontok <<<"$(sed -n 's/^const int ertekek\[meret\] = {\(.*\)};$/\1/p' \
        "$tabla" | tr -d ' ')"
}
