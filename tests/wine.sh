#!/bin/sh
# Starts wine for the test run, or stops it: wine.sh indul|leall
# WINEPREFIX and WINEDEBUG come from the test's environment.
set -u

# Stops the server and whatever it started, and removes the directory that it leaves, named by
# the prefix's device and inode, in the system's temporary directory, inside one of wine's own.
leall() {
    wineserver -k 2>/dev/null
    wineserver -w
    szerver=server-$(stat -c %D "$WINEPREFIX")-$(printf '%x' "$(stat -c %i "$WINEPREFIX")")
    for konyvtar in /tmp/wine-*/"$szerver"; do
        [ -d "$konyvtar" ] || continue
        rm -rf "$konyvtar"
        rmdir "${konyvtar%/*}" 2>/dev/null
    done
}

case $1 in
indul)
    # wineboot returns while wine still sets a new prefix up; a program started meanwhile
    # stalls for seconds, or starts the set-up again. So wine first runs until it goes quiet.
    # Then a server that lingers between the cases spares each its start-up. It and the
    # services that wineboot starts outlive this script, so they must not hold the test's output
    # open: their messages go to a log.
    naplo=$WINEPREFIX.log
    mkdir -p "$WINEPREFIX" || exit 1
    # A server left by a run that was cut short before "leall" never goes quiet, as the services
    # keep it busy, and "wineserver -w" would wait for it forever: it goes first.
    leall
    if ! { wineboot --init && wineserver -w && wineserver -p60 && wineboot; } \
        </dev/null >"$naplo" 2>&1; then
        cat "$naplo" >&2
        exit 1
    fi
    ;;
leall)
    leall
    ;;
*)
    echo "usage: wine.sh indul|leall" >&2
    exit 2
    ;;
esac
