#!/bin/sh
# Starts wine for the test run, or stops it: wine.sh indul|leall
# WINEPREFIX and WINEDEBUG come from the test's environment.
set -u
case $1 in
indul)
    # A persistent server spares every run its start-up. It and wine's services outlive this
    # script, so they must not hold the test's output open: their messages go to a log.
    naplo=$WINEPREFIX.log
    mkdir -p "$WINEPREFIX" || exit 1
    if ! { wineserver -p && wineboot --init; } </dev/null >"$naplo" 2>&1; then
        cat "$naplo" >&2
        exit 1
    fi
    ;;
leall)
    wineserver -k 2>/dev/null
    wineserver -w
    ;;
*)
    echo "usage: wine.sh indul|leall" >&2
    exit 2
    ;;
esac
