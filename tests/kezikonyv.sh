#!/bin/sh
# Formats the manual page for each kind of terminal, every warning a failure: kezikonyv.sh PAGE
# groff exits 0 even when it warns, so any output fails too.
set -u
command -v groff >/dev/null || { echo "no groff on the PATH"; exit 77; }
for eszkoz in utf8 latin1 ascii; do
    if ! figyelmeztetesek=$(groff -ww -man -T"$eszkoz" -z "$1" 2>&1) ||
        [ -n "$figyelmeztetesek" ]; then
        printf '%s\n' "$figyelmeztetesek"
        exit 1
    fi
    echo "groff -T$eszkoz: no warning"
done
