#!/bin/sh
# Starts wine for the test run, or stops it: wine.sh indul|leall
# WINEPREFIX and WINEDEBUG come from the test's environment.
set -u
case $1 in
indul)
    # A server that lingers between runs spares every run its start-up. It and wine's services
    # outlive this script, so they must not hold the test's output open: their messages go to a
    # log. Should the run be cut short before "leall", the server still ends a minute after its
    # last client.
    naplo=$WINEPREFIX.log
    mkdir -p "$WINEPREFIX" || exit 1
    if ! { wineserver -p60 && wineboot --init; } </dev/null >"$naplo" 2>&1; then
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
