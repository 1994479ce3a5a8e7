#!/bin/sh
# Formats a manual page for each kind of terminal named, every warning a failure:
# kezikonyv.sh PAGE DEVICE...
# The page is read as UTF-8 (preconv), as man reads it. groff exits 0 even when it warns, so any
# output fails too.
set -u
command -v groff >/dev/null || { echo "no groff on the PATH"; exit 77; }
oldal=$1
shift
for eszkoz in "$@"; do
    if ! figyelmeztetesek=$(groff -ww -k -Kutf8 -man -T"$eszkoz" -z "$oldal" 2>&1) ||
        [ -n "$figyelmeztetesek" ]; then
        printf '%s\n' "$figyelmeztetesek"
        exit 1
    fi
    echo "groff -T$eszkoz: no warning"
done
