#!/bin/sh
# Reads plain-text copies of the Hungarian documents, which have lost the marks of code, for what
# then reads wrong:
# - a card's symbol, or a digit or 10 as typed for one, standing bare after an article ("az A az
#   ász" reads as words; „A” does not);
# - two colons on one line ("A lap erteke: N: a lap"), outside quotes and the program's own
#   messages;
# - a text that the program writes, or a reason that the C library gives for a failure, outside
#   „…” in running text, where its unaccented words would read as the document's own typos (a
#   transcript of a run, whose every line is the program's or a command, stands as it is); and a
#   message's reason that is neither a reason nor marked as a placeholder, ‹like this›;
# - with -m, a heading of that Markdown source not marked as its level is in plain text: the first
#   level with = above and below, the second with = below, the others with - below.
# Names each such line or paragraph, and fails where there is one.
# usage: sima_szoveg.sh [-m SOURCE.md] FILE...
set -eu
forras=''
if [ "${1:-}" = -m ]; then
    forras=$2
    shift 2
fi
# The program's texts are its string literals; the C library's reasons, its strerror texts.
szovegek=$(sed -n '/^#/!s/^[^"]*"\([^"]*[A-Za-z][^"]*\)".*$/\1/p' "$(dirname "$0")"/../src/*.cpp |
    sed 's/ *$//' | sort -u)
okok=$(LC_ALL=C perl -MPOSIX -e 'for (1 .. 200) { $! = $_; print "$!\n" unless "$!" =~ /^Unknown/ }')
export szovegek okok forras
statusz=0
for fajl in "$@"; do
    perl -CSD -Mutf8 -ne '
        s/^\x{feff}//;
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
    # Paragraph by paragraph, as a quote may run over a line's end.
    perl -CSD -Mutf8 -MEncode -e '
        binmode STDIN, ":encoding(UTF-8)";
        my @szovegek = grep { length } split /\n/, Encode::decode("UTF-8", $ENV{szovegek});
        my %okok = map { $_ => 1 } split /\n/, $ENV{okok};
        my @keresett = (@szovegek, keys %okok);
        my ($hiba, $szam) = (0, 0);
        open my $be, "<:encoding(UTF-8)", $ARGV[0] or die "$ARGV[0]: $!\n";
        my $egesz = do { local $/; <$be> } =~ s/^\x{feff}//r =~ s/\r//gr;
        for my $bekezdes (split /\n\s*\n/, $egesz) {
            $szam++;
            my @sorok = grep { /\S/ } split /\n/, $bekezdes;
            # A transcript: every line the program writes, or a command after its prompt.
            next if !grep { my $s = s/^\s+//r; $s !~ /^\$ / && !grep { index($s, $_) == 0 }
                @szovegek } @sorok;
            (my $szoveg = join " ", map { s/^\s+|\s+$//gr } @sorok) =~ s/\s+/ /g;
            for my $idezet ($szoveg =~ /„([^”]*)”/g) {
                next unless $idezet =~ /^lapertek: [a-z ]+: (.*)$/;
                next if $okok{$1} || $1 =~ /^‹[^›]+›$/;
                print "$ARGV[0]: paragraph $szam: a reason that is no reason nor a ‹placeholder›:",
                    " „$idezet”\n";
                $hiba = 1;
            }
            (my $kivul = $szoveg) =~ s/„[^”]*”/„”/g;
            for my $keres (@keresett) {
                next if index($kivul, $keres) < 0;
                my $hol = index($szoveg, $keres);
                my $kornyezet = substr($szoveg, $hol < 30 ? 0 : $hol - 30, length($keres) + 60);
                print "$ARGV[0]: paragraph $szam: the program\x27s text „$keres” stands unquoted:",
                    " …$kornyezet…\n";
                $hiba = 1;
            }
        }
        exit $hiba;
    ' "$fajl" || statusz=1
    [ -n "$forras" ] || continue
    # Each heading of the source, by its level, with the marks of that level around it.
    perl -CSD -Mutf8 -e '
        my ($forras, $fajl) = @ARGV;
        open my $md, "<:encoding(UTF-8)", $forras or die "$forras: $!\n";
        my (@cimek, $kod);
        while (<$md>) {
            $kod = !$kod if /^```/;
            push @cimek, [length $1, $2 =~ s/[`*]//gr] if !$kod && /^(#+) (.*?)\s*$/;
        }
        open my $be, "<:encoding(UTF-8)", $fajl or die "$fajl: $!\n";
        my @sorok = map { s/^\x{feff}//r =~ s/\r?\n$//r } <$be>;
        my $hiba = 0;
        for my $cim (@cimek) {
            my ($szint, $szoveg) = @$cim;
            my ($hol) = grep { $sorok[$_] eq $szoveg } 0 .. $#sorok;
            my $jel = $szint <= 2 ? "=" : "-";
            my $vonal = $jel x length $szoveg;
            my $fent = defined $hol && $hol > 0 && $sorok[$hol - 1] eq $vonal;
            next if defined $hol && ($sorok[$hol + 1] // "") eq $vonal && ($szint == 1) == $fent;
            my $kell = $szint == 1 ? "= above and below" : "$jel below";
            print "$fajl: the level $szint heading „$szoveg” is not marked with $kell\n";
            $hiba = 1;
        }
        exit $hiba;
    ' "$forras" "$fajl" || statusz=1
done
exit $statusz
