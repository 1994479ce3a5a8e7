#!/bin/sh
# Runs one golden case against the program and compares its output byte for byte.
# usage: futtat.sh TABLE CASE lf|crlf COMMAND...
set -u

tabla=$1 nev=$2 sorveg=$3
shift 3

mod='' bemenet='' kimenet='' statusz=''
eset() { [ "$1" = "$nev" ] && mod=fajl bemenet=$2 kimenet=$3 statusz=$4; return 0; }
teli() { [ "$1" = "$nev" ] && mod=teli bemenet=$2 statusz=$3; return 0; }
zart() { [ "$1" = "$nev" ] && mod=zart kimenet=$2 statusz=$3; return 0; }
. "$tabla"
if [ -z "$mod" ]; then
    echo "no case named $nev in $tabla" >&2
    exit 2
fi

tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT

# shellcheck disable=SC2059 # the table's fields are printf formats
printf "$bemenet" >"$tmp/be"
case $mod in
fajl) "$@" <"$tmp/be" >"$tmp/ki" ;;
teli) "$@" <"$tmp/be" >/dev/full ;;
zart) "$@" <&- >"$tmp/ki" ;;
esac
kapott=$?

hiba=0
if [ "$kapott" != "$statusz" ]; then
    echo "exit status: expected $statusz, got $kapott" >&2
    hiba=1
fi
if [ "$mod" != teli ]; then
    if [ "$sorveg" = crlf ]; then
        kimenet=$(printf '%s' "$kimenet" | sed 's/\\n/\\r\\n/g')
    fi
    # shellcheck disable=SC2059
    printf "$kimenet" >"$tmp/vart"
    if ! cmp -s "$tmp/vart" "$tmp/ki"; then
        echo "standard output differs; expected:" >&2
        od -c "$tmp/vart" >&2
        echo "got:" >&2
        od -c "$tmp/ki" >&2
        hiba=1
    fi
fi
exit "$hiba"
