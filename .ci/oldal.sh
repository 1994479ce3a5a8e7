#!/usr/bin/env bash
# The steps of the hosted workflow's page jobs that are not checks (.ci/kiadasi_kapu.sh is the
# gate before them):
#   bash .ci/oldal.sh kicsomagol DIR    unpacks the web zip that the web check built and tested
#                                       into DIR, the site's files at its top, for Pages
#   bash .ci/oldal.sh ellenoriz DIR URL fetches every file of DIR from URL, the deployed site,
#                                       and compares it byte for byte; then Chromium opens URL
#                                       and taps every card, each answer the golden one
set -euo pipefail
cd "$(dirname "$0")/.."
case ${1:-} in
kicsomagol)
    hova=$2
    rm -rf "$hova" "$hova.tmp"
    mkdir -p "$hova.tmp"
    nev=lapertek-$(cmake -D csomag=ON -P cmake/parancs/verzio_kiiras.cmake)-web
    bsdtar -xf "build/web/$nev.zip" -C "$hova.tmp"
    mv "$hova.tmp/$nev" "$hova"
    rmdir "$hova.tmp"
    echo "the site, for Pages: $(find "$hova" -type f | wc -l) files in $hova"
    ;;
ellenoriz)
    hely=$2 cim=${3%/}/
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    # A new deployment can take a little while to be served everywhere.
    for probalkozas in 1 2 3 4 5 6; do
        hiba=0
        while read -r fajl; do
            if ! curl -fsS --retry 3 -o "$tmp/fajl" "$cim$fajl" || ! cmp -s "$tmp/fajl" "$hely/$fajl"
            then
                echo "try $probalkozas: $cim$fajl is not the file that was built"
                hiba=1
            fi
        done < <(cd "$hely" && find . -type f | sed 's|^\./||' | sort)
        [ "$hiba" = 1 ] || break
        sleep 20
    done
    [ "$hiba" = 0 ] || exit 1
    echo "every file of $hely is served at $cim, byte for byte"
    sh tests/bongeszo/esetek.sh tests/esetek >"$tmp/esetek"
    node tests/bongeszo/cim.js "$cim" "$tmp/esetek"
    ;;
*)
    echo "usage: bash .ci/oldal.sh kicsomagol DIR | ellenoriz DIR URL" >&2
    exit 2
    ;;
esac
