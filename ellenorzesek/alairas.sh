#!/usr/bin/env bash
# Proves: signing: the release set signed with a maintainer's key, each signature taken by gpgv and sqv, a changed byte and another key refused
# Tools: gpg gpgv gpgconf sqv cmake git
# Packages: gnupg gpg-agent gpgv sqv cmake git
# After: kiadas
# Job: packages
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadasi_adatok.sh
. "$(dirname "$0")/kozos/kiadasi_adatok.sh"

# Two throwaway keys in a keyring of the check's own: the maintainer's, and a stranger's.
export GNUPGHOME=$tmp/gnupg
mkdir -m 700 "$GNUPGHOME"
for kulcs in karbantarto idegen; do
    gpg --batch --no-tty --passphrase '' --quick-generate-key \
        "lapertek $kulcs <$kulcs@example.invalid>" ed25519 sign never 2>&1 | tail -n 1
    gpg --batch --with-colons --list-keys "$kulcs@example.invalid" |
        awk -F: '$1 == "fpr" { print $10; exit }' >"$tmp/$kulcs.fpr"
    # Published armoured, as debian/upstream/signing-key.asc; gpgv takes it dearmoured.
    gpg --batch --armor --export "$(cat "$tmp/$kulcs.fpr")" >"$tmp/$kulcs.asc"
    gpg --batch --dearmor <"$tmp/$kulcs.asc" >"$tmp/$kulcs.gpg"
done

# The release command's signing, on a copy of the set that this run made.
cp -r build/kiadas "$tmp/keszlet"
LAPERTEK_SIGNING_KEY=$(cat "$tmp/karbantarto.fpr") sh cmake/parancs/alairas.sh "$tmp/keszlet"
archivum=lapertek-$csomag_verzio.tar.gz
vannak "$tmp/keszlet" SHA256SUMS.asc "$archivum.asc"
head -n 1 "$tmp/keszlet/SHA256SUMS.asc"

# As a packager verifies them: gpgv and sqv against the published key. Each takes every
# signature, and refuses it where one byte of the file changed or the key is another's.
cp "$tmp/keszlet/$archivum" "$tmp/valtozott.tar.gz"
printf '\001' | dd of="$tmp/valtozott.tar.gz" bs=1 seek=100 conv=notrunc status=none
for fajl in SHA256SUMS "$archivum"; do
    alairas=$tmp/keszlet/$fajl.asc
    gpgv --keyring "$tmp/karbantarto.gpg" "$alairas" "$tmp/keszlet/$fajl"
    sqv --keyring "$tmp/karbantarto.asc" "$alairas" "$tmp/keszlet/$fajl" >/dev/null
    echo "gpgv and sqv take $fajl.asc with the maintainer's key"
    if gpgv --keyring "$tmp/idegen.gpg" "$alairas" "$tmp/keszlet/$fajl" 2>/dev/null ||
        sqv --keyring "$tmp/idegen.asc" "$alairas" "$tmp/keszlet/$fajl" 2>/dev/null; then
        echo "$fajl.asc was taken with another key"
        exit 1
    fi
    echo "gpgv and sqv refuse $fajl.asc with another key"
done
sed '1s/^[0-9a-f]/x/' "$tmp/keszlet/SHA256SUMS" >"$tmp/valtozott.sums"
if cmp -s "$tmp/keszlet/$archivum" "$tmp/valtozott.tar.gz"; then
    echo "the changed copy of $archivum is not changed"
    exit 1
fi
for par in "SHA256SUMS.asc valtozott.sums" "$archivum.asc valtozott.tar.gz"; do
    read -r alairas valtozott <<<"$par"
    if gpgv --keyring "$tmp/karbantarto.gpg" "$tmp/keszlet/$alairas" "$tmp/$valtozott" 2>/dev/null ||
        sqv --keyring "$tmp/karbantarto.asc" "$tmp/keszlet/$alairas" "$tmp/$valtozott" 2>/dev/null
    then
        echo "$alairas was taken for a changed file"
        exit 1
    fi
    echo "gpgv and sqv refuse $alairas for its file with a byte changed"
done

# The release job's signing, the key given as the secret holds it: imported into a keyring of its
# own, the same signatures; with no secret, the set said to be unsigned.
lepes "the release job's signing, with the secret and without it"
gpg --batch --armor --export-secret-keys "$(cat "$tmp/karbantarto.fpr")" >"$tmp/titok.asc"
cp -r build/kiadas "$tmp/munka"
KULCS=$(cat "$tmp/titok.asc") GNUPGHOME=/nonexistent bash .ci/alairas.sh "$tmp/munka"
for fajl in SHA256SUMS "$archivum"; do
    gpgv --keyring "$tmp/karbantarto.gpg" "$tmp/munka/$fajl.asc" "$tmp/munka/$fajl" 2>/dev/null
    echo "gpgv takes the release job's $fajl.asc"
done
rm "$tmp"/munka/*.asc
KULCS='' bash .ci/alairas.sh "$tmp/munka" 2>&1 | grep 'is unsigned'
[ -z "$(find "$tmp/munka" -name '*.asc')" ] || { echo "signed with no key"; exit 1; }
gpgconf --kill gpg-agent
