#!/bin/sh
# Signs a release set, as RELEASING.md says: the source archive first, with a detached,
# ASCII-armoured signature beside it, lapertek-VERSION.tar.gz.asc, which uscan looks for; then,
# where the set holds the Debian source package, the same signature as
# lapertek_VERSION.orig.tar.gz.asc beside the .orig.tar.gz and the source package built again
# with it (dpkg-source -b), so that its .dsc lists it; then SHA256SUMS written again, that .asc
# among its files, and signed last, as SHA256SUMS.asc. Each signature carries the release time,
# the source archive's commit time, not the time of signing: the same key signs the same bytes
# alike, and a re-run of a release's publishing makes the set that was published. The key is the
# one of gpg's keyring that LAPERTEK_SIGNING_KEY names (the signing subkey's fingerprint, with a
# '!' after it); where that is unset, the set is left unsigned, and this says so. The last step
# of cmake/parancs/kiadas.sh.
# usage, at the top of the source tree: sh cmake/parancs/alairas.sh DIR
set -eu
hol=$(cd "$1" && pwd)
v=$(cmake -D csomag=ON -P cmake/parancs/verzio_kiiras.cmake)
archivum=lapertek-$v.tar.gz
if [ -z "${LAPERTEK_SIGNING_KEY:-}" ]; then
    echo "the set in $hol is unsigned: no LAPERTEK_SIGNING_KEY names a key of gpg's to sign" \
        "SHA256SUMS and $archivum with" >&2
    exit 0
fi
ido=$(tar -xzOf "$hol/$archivum" "lapertek-$v/cmake/konfiguralas/commit_ido")
case $ido in
'' | *[!0-9]*) echo "$archivum carries no commit time: $ido" >&2; exit 1 ;;
esac
alair() {
    rm -f "$hol/$1.asc"
    gpg --batch --no-tty --faked-system-time "$ido!" --local-user "$LAPERTEK_SIGNING_KEY" \
        --armor --detach-sign --output "$hol/$1.asc" "$hol/$1" 2>&1 |
        grep -v 'WARNING: running with faked system time' >&2 || true
    [ -s "$hol/$1.asc" ] || { echo "gpg made no signature of $1" >&2; exit 1; }
}
alair "$archivum"

# The source package again, the .orig.tar.gz's signature beside it; its .debian.tar.xz stays.
orig=lapertek_$v.orig.tar.gz
dsc=$(cd "$hol" && find . -maxdepth 1 -name "lapertek_$v-*.dsc" | sed 's|^\./||')
if [ -f "$hol/$orig" ] && [ -n "$dsc" ]; then
    cp "$hol/$archivum.asc" "$hol/$orig.asc"
    munka=$(mktemp -d)
    trap 'rm -rf "$munka"' EXIT
    debian=${dsc%.dsc}.debian.tar.xz
    cp "$hol/$orig" "$hol/$orig.asc" "$hol/$dsc" "$hol/$debian" "$munka/"
    (
        cd "$munka"
        dpkg-source -x "$dsc" forras >/dev/null
        mkdir regi
        mv "$dsc" "$debian" regi/
        dpkg-source -b forras >/dev/null
    )
    cmp "$munka/$debian" "$munka/regi/$debian"
    grep -qF " $orig.asc" "$munka/$dsc" || { echo "the new $dsc lists no $orig.asc" >&2; exit 1; }
    cp "$munka/$dsc" "$hol/$dsc"
fi

# SHA256SUMS again: the .dsc changed, and the .orig.tar.gz's signature follows it.
(
    cd "$hol"
    awk '{ print $2 }' SHA256SUMS | grep -vxF "$orig.asc" | while read -r nev; do
        sha256sum "$nev"
        [ "$nev" != "$orig" ] || [ ! -f "$orig.asc" ] || sha256sum "$orig.asc"
    done >SHA256SUMS.uj
    mv SHA256SUMS.uj SHA256SUMS
)
alair SHA256SUMS
echo "signed with $LAPERTEK_SIGNING_KEY, dated $(TZ=UTC0 date -d "@$ido" '+%Y-%m-%d %H:%M:%S')" \
    "UTC: $hol/SHA256SUMS.asc and $hol/$archivum.asc${dsc:+, and $dsc lists $orig.asc}"
