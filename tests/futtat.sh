#!/bin/sh
# Runs one golden case against the program and compares its output byte for byte.
# usage: futtat.sh TABLE CASE posix|windows COMMAND...
# Exits 0 when the case passes, 1 when it fails, 2 on a usage error, and 77 when this system
# cannot set the case up (no /dev/full, say), so that the case is reported as skipped.
# shellcheck disable=SC2317 # the row kinds below are called by the table, not here
set -u

tabla=$1 nev=$2 rendszer=$3
shift 3
sorveg=lf
[ "$rendszer" = windows ] && sorveg=crlf

mod='' bemenet='' kimenet='' statusz='' maradek=''
talal() { [ "$1" = "$nev" ]; }
eset() { talal "$1" && mod=fajl bemenet=$2 kimenet=$3 statusz=$4; return 0; }
posix() { [ "$rendszer" = posix ] && eset "$@"; return 0; }
windows() { [ "$rendszer" = windows ] && eset "$@"; return 0; }
ketszer() { talal "$1" && mod=ketszer bemenet=$2 kimenet=$3 statusz=$4; return 0; }
utana() { talal "$1" && mod=utana bemenet=$2 kimenet=$3 statusz=$4 maradek=$5; return 0; }
teli() { talal "$1" && mod=teli bemenet=$2 statusz=$3; return 0; }
zart() { talal "$1" && mod=zart kimenet=$2 statusz=$3; return 0; }
# shellcheck source-path=SCRIPTDIR source=esetek
. "$tabla"
if [ -z "$mod" ]; then
    echo "no case named $nev in $tabla" >&2
    exit 2
fi

case $mod in
teli)
    if [ ! -c /dev/full ] || printf x 2>/dev/null >/dev/full; then
        echo "skipped: this system has no /dev/full that fails every write"
        exit 77
    fi
    ;;
zart)
    # Where duplicating a closed standard input succeeds, the shell cannot close it.
    if (exec 9<&0) 2>/dev/null <&-; then
        echo "skipped: this shell cannot start a command with standard input closed"
        exit 77
    fi
    ;;
esac

tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT

# Prints printf format $1 with every "\n" written as line end $2 (lf or crlf).
kiir() {
    if [ "$2" = crlf ]; then
        # shellcheck disable=SC2059
        printf "$(printf '%s' "$1" | sed 's/\\n/\\r\\n/g')"
    else
        # shellcheck disable=SC2059
        printf "$1"
    fi
}
# shellcheck disable=SC2059
printf "$bemenet" >"$tmp/be"
case $mod in
fajl) "$@" <"$tmp/be" >"$tmp/ki" ;;
teli) "$@" <"$tmp/be" >/dev/full ;;
zart) "$@" <&- >"$tmp/ki" ;;
ketszer)
    # Two runs share one open file: the second must start right after the first one's card.
    {
        "$@" && "$@"
    } <"$tmp/be" >"$tmp/ki"
    ;;
utana)
    # The command after the program must read exactly what follows the card.
    (
        "$@" >"$tmp/ki"
        kapott=$?
        cat >"$tmp/maradt"
        exit "$kapott"
    ) <"$tmp/be"
    ;;
esac 2>"$tmp/hiba"
kapott=$?

hiba=0
if [ "$kapott" != "$statusz" ]; then
    echo "exit status: expected $statusz, got $kapott" >&2
    hiba=1
fi
# The program writes nothing to standard error, so anything there is a fault or a report
# from a checker such as a sanitizer.
if [ -s "$tmp/hiba" ]; then
    echo "standard error is not empty:" >&2
    cat "$tmp/hiba" >&2
    hiba=1
fi
# Compares file $1 with format $2 written with line end $3; names the stream as $4.
osszevet() {
    kiir "$2" "$3" >"$tmp/vart"
    if ! cmp -s "$tmp/vart" "$1"; then
        echo "$4 differs; expected:" >&2
        od -c "$tmp/vart" >&2
        echo "got:" >&2
        od -c "$1" >&2
        hiba=1
    fi
}
if [ "$mod" != teli ]; then
    osszevet "$tmp/ki" "$kimenet" "$sorveg" "standard output"
fi
if [ "$mod" = utana ]; then
    # The rest of the input is the table's own bytes, read by the system's own cat.
    osszevet "$tmp/maradt" "$maradek" lf "what the next command read"
fi
exit "$hiba"
