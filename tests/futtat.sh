#!/bin/sh
# Runs one golden case against the program and compares its output byte for byte.
# usage: futtat.sh TABLE CASE posix|windows|windows-ucrt COMMAND...
# For a case of kind indito, COMMAND is the launcher and the program that it starts.
# windows-ucrt is Windows with the Universal C Runtime, whose words for a failure nothing here has
# seen: standard error is compared without the reason that ends each line.
# Exits 0 when the case passes, 1 when it fails, 2 on a usage error, and 77 when this system
# cannot set the case up (no /dev/full, say), so that the case is reported as skipped.
# shellcheck disable=SC2317 # the row kinds below are called by the table, not here
set -u

tabla=$1 nev=$2 rendszer=$3
shift 3
okok=igen
if [ "$rendszer" = windows-ucrt ]; then
    rendszer=windows okok=nem
fi
sorveg=lf
[ "$rendszer" = windows ] && sorveg=crlf

mod='' forras='' kezelok='' bemenet='' kimenet='' statusz='' maradek='' hibaki=''
# Takes row $2... of shape $1 where it names this case.
alak() {
    a=$1
    shift
    [ "$1" = "$nev" ] || return 0
    case $a in
    fajl | ketszer) mod=$a bemenet=$2 kimenet=$3 statusz=$4 ;;
    utana | jelzes) mod=$a bemenet=$2 kimenet=$3 statusz=$4 maradek=$5 ;;
    hibas) mod=hibas forras=$2 bemenet=$3 kimenet=$4 statusz=$5 hibaki=$6 ;;
    indito) mod=indito kezelok="$2 $3 $4" bemenet=$5 kimenet=$6 statusz=$7 hibaki=$8 ;;
    esac
}
# Each kind of row is a command that takes its row where the kind runs on this system.
fajtak=$(dirname "$tabla")/fajtak
while read -r fajta forma hol; do
    case $fajta in '' | '#'*) continue ;; esac
    # A kind that runs where glibc is runs on POSIX systems: the build registers it on glibc only.
    [ "$rendszer" = posix ] && hol=$(echo "$hol" | sed 's/glibc/posix/')
    case " $hol " in
    *" $rendszer "*) eval "$fajta() { alak $forma \"\$@\"; }" ;;
    *) eval "$fajta() { :; }" ;;
    esac
done <"$fajtak" || exit 2
# shellcheck source-path=SCRIPTDIR source=esetek
. "$tabla"
if [ -z "$mod" ]; then
    echo "no case named $nev in $tabla" >&2
    exit 2
fi

# A write that fails as into a closed pipe and raises SIGPIPE; strace's `when=N` picks the write.
megszakito="inject=write:error=EPIPE:signal=SIGPIPE:when="
case $mod$forras in
hibasteli | hibaskonyvtar_teli)
    if [ ! -c /dev/full ] || printf x 2>/dev/null >/dev/full; then
        echo "skipped: this system has no /dev/full that fails every write"
        exit 77
    fi
    ;;
hibaszart)
    # A fresh process started with standard input closed must find descriptor 0 closed: where a
    # library preloaded into every process (libfaketime, say) opens a file as it starts, or the
    # shell cannot close the descriptor, the program would read that file instead.
    if sh -c 'exec 9<&0' 2>/dev/null <&-; then
        echo "skipped: a process started with standard input closed finds descriptor 0 open"
        exit 77
    fi
    ;;
hibasvalaszhiba)
    # strace must be able to trace at all, as where ptrace is denied; then echo fails only if
    # strace made its write fail.
    if ! command -v strace >/dev/null || ! strace -qq -o /dev/null true 2>/dev/null; then
        echo "skipped: strace cannot trace a program here"
        exit 77
    fi
    if strace -qq -o /dev/null -e inject=write:error=ENOSPC:when=1 /bin/echo x >/dev/null 2>&1
    then
        echo "skipped: strace cannot make a write fail here"
        exit 77
    fi
    ;;
jelzes)
    # strace ends a traced program by the signal that ended it, so the shell sees 141.
    strace -qq -o /dev/null -e "${megszakito}1" /bin/echo x >/dev/null 2>&1
    if [ $? != 141 ]; then
        echo "skipped: strace cannot send a signal at a write here"
        exit 77
    fi
    ;;
esac

tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT

# Each line on standard error must leave in one write, so that runs sharing standard error never
# mix their lines: on POSIX systems, strace counts the writes to descriptor 2. Not where standard
# input is closed, as strace's own file would take descriptor 0.
irasok=''
if [ "$mod" = hibas ] && [ "$rendszer" = posix ] && [ "$forras" != zart ] &&
    [ "$forras" != valaszhiba ] && strace -qq -o /dev/null true 2>/dev/null; then
    irasok=$tmp/irasok
    set -- strace -qq -o "$irasok" -e trace=write "$@"
fi
# LeakSanitizer cannot work in a program that strace traces; the other cases look for leaks.
if [ -n "$irasok" ] || [ "$forras" = valaszhiba ]; then
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    export ASAN_OPTIONS
fi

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
case $mod$forras in
fajl) "$@" <"$tmp/be" >"$tmp/ki" ;;
indito)
    # The command is the launcher, which takes the program's handles after it, one word each.
    # shellcheck disable=SC2086
    "$@" $kezelok <"$tmp/be" >"$tmp/ki"
    ;;
hibaszart) "$@" <&- >"$tmp/ki" ;;
hibaskonyvtar) "$@" <"$tmp" >"$tmp/ki" ;;
hibascsakiras) "$@" 0>>"$tmp/be" >"$tmp/ki" ;;
hibasteli) "$@" <"$tmp/be" >/dev/full ;;
hibaskonyvtar_teli) "$@" <"$tmp" >/dev/full ;;
hibaszart_cso)
    # Standard output is a pipe whose reader has gone, and SIGPIPE is ignored, which the program
    # inherits. The fifo's only reader, opened with it, is closed before the program starts.
    mkfifo "$tmp/cso" || exit 2
    (
        trap '' PIPE
        # shellcheck disable=SC2094 # one fifo, opened twice on purpose
        exec 4<>"$tmp/cso" 5>"$tmp/cso" 4<&-
        "$@" <"$tmp/be" >&5
    )
    ;;
hibasvalaszhiba)
    # The answer's write, the fourth to standard output, fails after a good title and prompt.
    # shellcheck disable=SC2094 # -P names the file whose writes count; strace reads nothing
    strace -qq -o /dev/null -P "$tmp/ki" -e inject=write:error=ENOSPC:when=4 "$@" \
        <"$tmp/be" >"$tmp/ki"
    ;;
ketszer)
    # Two runs share one open file: the second must start right after the first one's card.
    {
        "$@" && "$@"
    } <"$tmp/be" >"$tmp/ki"
    ;;
utana | jelzes)
    # The command after the program must read exactly what follows the card, also when the
    # program was ended by a signal right after reading it.
    # The answer is the fourth write to standard output, after the title, the empty line and
    # the prompt; a sanitizer's runtime writes elsewhere too, so only writes to that file count.
    if [ "$mod" = jelzes ]; then
        set -- strace -qq -o /dev/null -P "$tmp/ki" -e "${megszakito}4" "$@"
    fi
    (
        "$@" >"$tmp/ki"
        kapott=$?
        cat >"$tmp/maradt"
        exit "$kapott"
    ) <"$tmp/be"
    ;;
*)
    echo "no way to run a case of kind $mod$forras" >&2
    exit 2
    ;;
esac 2>"$tmp/hiba"
kapott=$?

hiba=0
if [ "$kapott" != "$statusz" ]; then
    echo "exit status: expected $statusz, got $kapott" >&2
    hiba=1
fi
# Compares file $1 with format $2 written with line end $3; names the stream as $4. With a fifth
# argument, the reason after the message's last ": " is left out of both.
osszevet() {
    kiir "$2" "$3" >"$tmp/vart"
    if [ $# -gt 4 ]; then
        sed 's/^\(lapertek: [^:]*: \).*/\1/' "$tmp/vart" >"$tmp/vart_ok_nelkul"
        sed 's/^\(lapertek: [^:]*: \).*/\1/' "$1" >"$tmp/kapott_ok_nelkul"
        mv "$tmp/vart_ok_nelkul" "$tmp/vart"
        set -- "$tmp/kapott_ok_nelkul" "$2" "$3" "$4 (without the C runtime's reasons)"
    fi
    if ! cmp -s "$tmp/vart" "$1"; then
        echo "$4 differs; expected:" >&2
        od -c "$tmp/vart" >&2
        echo "got:" >&2
        od -c "$1" >&2
        hiba=1
    fi
}
# Standard error holds what the case expects, and nothing else: anything more is a fault or a
# report from a checker such as a sanitizer.
if [ "$okok" = igen ]; then
    osszevet "$tmp/hiba" "$hibaki" "$sorveg" "standard error"
else
    osszevet "$tmp/hiba" "$hibaki" "$sorveg" "standard error" ok_nelkul
fi
if [ "$forras" != teli ] && [ "$forras" != konyvtar_teli ] && [ "$forras" != zart_cso ]; then
    osszevet "$tmp/ki" "$kimenet" "$sorveg" "standard output"
fi
if [ -n "$irasok" ]; then
    sorok=$(wc -l <"$tmp/hiba")
    irasok_2=$(grep -c '^write(2,' "$irasok")
    if [ "$irasok_2" != "$sorok" ]; then
        echo "standard error: $sorok lines left in $irasok_2 writes" >&2
        hiba=1
    fi
fi
if [ -n "$maradek" ]; then
    # The rest of the input is the table's own bytes, read by the system's own cat.
    osszevet "$tmp/maradt" "$maradek" lf "what the next command read"
fi
exit "$hiba"
