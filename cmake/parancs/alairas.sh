#!/bin/sh
# Signs a release set: detached, ASCII-armoured OpenPGP signatures, SHA256SUMS.asc and
# lapertek-VERSION.tar.gz.asc beside what they sign, as uscan and packagers look for them. The
# key is the one of gpg's keyring that LAPERTEK_SIGNING_KEY names (best by its fingerprint); where
# that is unset, the set is left unsigned, and this says so. The last step of cmake/parancs/kiadas.sh.
# usage, at the top of the source tree: sh cmake/parancs/alairas.sh DIR
set -eu
hol=$1
archivum=lapertek-$(cmake -D csomag=ON -P cmake/parancs/verzio_kiiras.cmake).tar.gz
if [ -z "${LAPERTEK_SIGNING_KEY:-}" ]; then
    echo "the set in $hol is unsigned: no LAPERTEK_SIGNING_KEY names a key of gpg's to sign" \
        "SHA256SUMS and $archivum with" >&2
    exit 0
fi
for fajl in SHA256SUMS "$archivum"; do
    rm -f "$hol/$fajl.asc"
    gpg --batch --no-tty --local-user "$LAPERTEK_SIGNING_KEY" --armor --detach-sign \
        --output "$hol/$fajl.asc" "$hol/$fajl"
done
echo "signed with $LAPERTEK_SIGNING_KEY: $hol/SHA256SUMS.asc and $hol/$archivum.asc"
