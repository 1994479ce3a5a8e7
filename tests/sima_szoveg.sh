#!/bin/sh
# Reads plain-text copies of the Hungarian documents, which have lost the marks of code, for what
# then reads wrong: a card's symbol, or a digit or 10 as typed for one, standing bare after an
# article ("az A az ász" reads as words; „A” does not), and two colons on one line ("A lap
# erteke: N: a lap"), outside quotes and the program's own messages. Names each such line, and
# fails where there is one.
# usage: sima_szoveg.sh FILE...
set -eu
statusz=0
for fajl in "$@"; do
    perl -CSD -ne '
        s/\r?\n$//;
        my $sor = $_;
        # A symbol, or what is typed for one, right after an article, with no quote around it;
        # "az a" before a word other than an article is the demonstrative ("az a futás").
        if (/(^|[^\w„”])(a|az|A|Az) ([0-9]|10|[tfkATFK])(?=[\s,.;:!?)-]|$)/
            || /(^|[^\w„”])(a|az|A|Az) a(?= (a|az)\b|[,.;:!?)-]|$)/) {
            print "$ARGV:$.: a symbol left bare: $sor\n";
            $hiba = 1;
        }
        # Quoted texts and the program messages of the form "lapertek: WHAT: REASON" aside.
        s/„[^”]*”//g;
        s/lapertek: [a-z ]+: //g;
        if (/: .*: /) {
            print "$ARGV:$.: two colons on a line: $sor\n";
            $hiba = 1;
        }
        END { exit($hiba ? 1 : 0) }
    ' "$fajl" || statusz=1
done
exit $statusz
