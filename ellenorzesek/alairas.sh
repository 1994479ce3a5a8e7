#!/usr/bin/env bash
# Proves: signing: the set signed by a subkey as RELEASING.md says, alike on every run, its .dsc listing the source archive's signature; gpgv, sqv, dpkg-source and uscan with BUILDING.md's watch line take it, refuse a changed byte, another key and an uncertified subkey; a tag's release job fails without a key
# Tools: gpg gpgv gpgconf sqv sq cmake git dpkg-source uscan python3
# Packages: gnupg gpg-agent gpgv sqv sq cmake git dpkg-dev devscripts python3
# After: kiadas
# Job: packages
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadasi_adatok.sh
. "$(dirname "$0")/kozos/kiadasi_adatok.sh"

# Two throwaway keys in a keyring of the check's own, made as RELEASING.md makes the project's,
# a day before the release: the maintainers' primary key, which only certifies, with its signing
# subkey, and a stranger's alike.
export GNUPGHOME=$tmp/gnupg
mkdir -m 700 "$GNUPGHOME"
regen=$((kiadasi_ido - 86400))
for kulcs in karbantarto idegen; do
    gpg --batch --no-tty --passphrase '' --faked-system-time "$regen" \
        --quick-generate-key "lapertek $kulcs <$kulcs@example.invalid>" ed25519 cert 10y 2>/dev/null
    elso=$(gpg --batch --with-colons --list-keys "$kulcs@example.invalid" 2>/dev/null |
        awk -F: '$1 == "fpr" { print $10; exit }')
    gpg --batch --no-tty --passphrase '' --faked-system-time "$regen" \
        --quick-add-key "$elso" ed25519 sign 3y 2>/dev/null
    echo "$elso" >"$tmp/$kulcs.elso"
    gpg --batch --with-colons --list-keys "$elso" 2>/dev/null |
        awk -F: '$1 == "sub" { s = 1 } $1 == "fpr" && s { print $10; exit }' >"$tmp/$kulcs.alkulcs"
    # Published armoured, as debian/upstream/signing-key.asc; gpgv takes it dearmoured.
    gpg --batch --armor --export "$elso" >"$tmp/$kulcs.asc"
    gpg --batch --dearmor <"$tmp/$kulcs.asc" >"$tmp/$kulcs.gpg"
    echo "$kulcs: primary $elso, signing subkey $(cat "$tmp/$kulcs.alkulcs")"
done
alkulcs=$(cat "$tmp/karbantarto.alkulcs")
# The maintainers' published key with the stranger's subkey put under it, which their primary
# never certified: Sequoia's sq splits the stranger's export into its packets and joins the
# subkey's to the maintainers' key, as the binary keyring that gpgv takes and armoured.
gpg --batch --export "$(cat "$tmp/idegen.alkulcs")!" >"$tmp/idegen_export.pgp"
mkdir "$tmp/darabok"
# sq 1.0 (Debian 13) names the option --output-prefix, and the files otherwise, than 0.27 (12).
elotag=--prefix
sq packet split --help | grep -q -- --output-prefix && elotag=--output-prefix
sq packet split "$elotag" "$tmp/darabok/idegen-" "$tmp/idegen_export.pgp"
idegen_alkulcs=$(egyetlen "$tmp/darabok/idegen-*Subkey*")
sq packet join --binary --output "$tmp/hamis.gpg" "$tmp/karbantarto.gpg" "$idegen_alkulcs"
sq packet join --label cert --output "$tmp/hamis.asc" "$tmp/karbantarto.gpg" "$idegen_alkulcs"

# The release command's signing, on a copy of the set that this run made, by the subkey.
cp -r build/kiadas "$tmp/keszlet"
LAPERTEK_SIGNING_KEY=$alkulcs! sh cmake/parancs/alairas.sh "$tmp/keszlet"
archivum=lapertek-$csomag_verzio.tar.gz
orig=lapertek_$csomag_verzio.orig.tar.gz
dsc=$(cd "$tmp/keszlet" && egyetlen 'lapertek_*.dsc')
vannak "$tmp/keszlet" SHA256SUMS.asc "$archivum.asc" "$orig.asc"
cmp "$tmp/keszlet/$archivum.asc" "$tmp/keszlet/$orig.asc"
grep -F " $orig.asc" "$tmp/keszlet/$dsc"
grep -F " $orig.asc" "$tmp/keszlet/SHA256SUMS"
(cd "$tmp/keszlet" && sha256sum --quiet -c SHA256SUMS)
echo "$dsc and SHA256SUMS list $orig.asc, the source archive's signature"

# As a packager verifies them: gpgv and sqv against the published key. Each takes every
# signature, and refuses it where one byte of the file changed, the key is another's, or the
# subkey is one that the primary did not certify.
echo hamis >"$tmp/hamis"
gpg --batch --faked-system-time "$kiadasi_ido!" --local-user "$(cat "$tmp/idegen.alkulcs")!" \
    --armor --detach-sign --output "$tmp/hamis.sig" "$tmp/hamis" 2>/dev/null
# The keyring is whole: it takes the maintainers' own signatures.
gpgv --keyring "$tmp/hamis.gpg" "$tmp/keszlet/SHA256SUMS.asc" "$tmp/keszlet/SHA256SUMS" 2>/dev/null
sqv --keyring "$tmp/hamis.asc" "$tmp/keszlet/SHA256SUMS.asc" "$tmp/keszlet/SHA256SUMS" >/dev/null
if gpgv --keyring "$tmp/hamis.gpg" "$tmp/hamis.sig" "$tmp/hamis" 2>/dev/null ||
    sqv --keyring "$tmp/hamis.asc" "$tmp/hamis.sig" "$tmp/hamis" 2>/dev/null; then
    echo "a signature by a subkey that the maintainers' primary did not certify was taken"
    exit 1
fi
echo "gpgv and sqv refuse a subkey that the primary did not certify"
cp "$tmp/keszlet/$archivum" "$tmp/valtozott.tar.gz"
printf '\001' | dd of="$tmp/valtozott.tar.gz" bs=1 seek=100 conv=notrunc status=none
sed '1s/^[0-9a-f]/x/' "$tmp/keszlet/SHA256SUMS" >"$tmp/valtozott.sums"
cmp -s "$tmp/keszlet/$archivum" "$tmp/valtozott.tar.gz" && { echo "the copy is not changed"; exit 1; }
for harmas in "SHA256SUMS SHA256SUMS valtozott.sums" "$archivum $archivum valtozott.tar.gz"; do
    read -r fajl _ valtozott <<<"$harmas"
    alairas=$tmp/keszlet/$fajl.asc
    gpgv --keyring "$tmp/karbantarto.gpg" "$alairas" "$tmp/keszlet/$fajl" 2>/dev/null
    sqv --keyring "$tmp/karbantarto.asc" "$alairas" "$tmp/keszlet/$fajl" >/dev/null
    if gpgv --keyring "$tmp/idegen.gpg" "$alairas" "$tmp/keszlet/$fajl" 2>/dev/null ||
        sqv --keyring "$tmp/idegen.asc" "$alairas" "$tmp/keszlet/$fajl" 2>/dev/null ||
        gpgv --keyring "$tmp/karbantarto.gpg" "$alairas" "$tmp/$valtozott" 2>/dev/null ||
        sqv --keyring "$tmp/karbantarto.asc" "$alairas" "$tmp/$valtozott" 2>/dev/null; then
        echo "$fajl.asc was taken with another key, or for a changed file"
        exit 1
    fi
    echo "gpgv and sqv take $fajl.asc, and refuse it with another key and for a changed byte"
done

# The signed source package, as Debian takes it: dpkg-source -x checks the .asc's sums, and
# dpkg-source -b, with the key in debian/upstream/signing-key.asc, its signature.
lepes "the signed source package, with dpkg-source"
mkdir "$tmp/forras"
cp "$tmp/keszlet/$dsc" "$tmp/keszlet"/lapertek_*.debian.tar.xz "$tmp/keszlet/$orig"* "$tmp/forras/"
(
    cd "$tmp/forras"
    naplozva dpkg-source-x.log dpkg-source -x "$dsc" ki
    mkdir -p ki/debian/upstream
    cp "$tmp/karbantarto.asc" ki/debian/upstream/signing-key.asc
    naplozva dpkg-source-b.log dpkg-source --require-valid-signature -b ki
    grep "verifying .*$orig.asc" "$naplok/dpkg-source-b.log"
    cp "$tmp/idegen.asc" ki/debian/upstream/signing-key.asc
    if dpkg-source --require-valid-signature -b ki >"$naplok/idegen.log" 2>&1; then
        echo "dpkg-source -b took $orig.asc with another key"
        exit 1
    fi
    grep -F 'cannot verify upstream tarball signature' "$naplok/idegen.log"
    printf ' ' >>"$orig.asc"
    if dpkg-source -x "$dsc" masik >"$naplok/valtozott.log" 2>&1; then
        echo "dpkg-source -x took a changed $orig.asc"
        exit 1
    fi
    grep -F "$orig.asc" "$naplok/valtozott.log"
)

# Signed again, later, by the same subkey: the same bytes, so a re-run's set is the published one.
lepes "signed again: the same bytes"
cp -r build/kiadas "$tmp/ujra"
sleep 1
LAPERTEK_SIGNING_KEY=$alkulcs! sh cmake/parancs/alairas.sh "$tmp/ujra" 2>/dev/null
for fajl in SHA256SUMS SHA256SUMS.asc "$archivum.asc" "$orig.asc" "$dsc"; do
    cmp "$tmp/keszlet/$fajl" "$tmp/ujra/$fajl"
    echo "the same bytes, signed again: $fajl"
done

# The release job's signing: the secret holds the subkey alone, and signs as above; a secret with
# the primary's is refused; from a tag, no secret fails before anything is uploaded, saying what
# to set where; a dry run with none leaves the set unsigned, and says so.
lepes "the release job's signing, with the secret and without it"
gpg --batch --armor --export-secret-subkeys "$alkulcs!" >"$tmp/titok.asc"
cp -r build/kiadas "$tmp/munka"
KULCS=$(cat "$tmp/titok.asc") GNUPGHOME=/nonexistent bash .ci/alairas.sh "$tmp/munka"
cmp "$tmp/keszlet/SHA256SUMS.asc" "$tmp/munka/SHA256SUMS.asc"
echo "the release job, with the subkey alone, signed the same SHA256SUMS.asc"
cp -r build/kiadas "$tmp/tilos"
gpg --batch --armor --export-secret-keys "$(cat "$tmp/karbantarto.elso")" >"$tmp/elso.asc"
for eset in "elso.asc||the primary key's secret" "||LAPERTEK_SIGNING_KEY" ; do
    IFS='|' read -r titok _ vart <<<"$eset"
    allapot=0
    KULCS=$([ -z "$titok" ] || cat "$tmp/$titok") GITHUB_REF_TYPE=tag GITHUB_REF_NAME="v$verzio" \
        GNUPGHOME=/nonexistent bash .ci/alairas.sh "$tmp/tilos" >"$naplok/tilos.log" 2>&1 ||
        allapot=$?
    cat "$naplok/tilos.log"
    if [ "$allapot" = 0 ] || ! grep -qF "$vart" "$naplok/tilos.log" ||
        [ -n "$(find "$tmp/tilos" -name '*.asc')" ]; then
        echo "the release job signed, or passed, or did not say '$vart'"
        exit 1
    fi
done
grep -F "environment 'release'" "$naplok/tilos.log"
KULCS='' bash .ci/alairas.sh "$tmp/tilos" 2>&1 | grep 'is unsigned'
[ -z "$(find "$tmp/tilos" -name '*.asc')" ] || { echo "signed with no key"; exit 1; }

# uscan with the watch line that BUILDING.md gives, against a copy of the releases' files on
# this machine, as GitHub's API lists them: a release before, whose archive is no more than a
# signed stand-in, the set of this run, and where that is a snapshot, the coming release's source
# archive beside it, each with the other packages that share its name's start. uscan takes the
# newest source archive alone, checks its signature, and refuses one by another key.
lepes "uscan with BUILDING.md's debian/watch"
tukor=$tmp/tukor
mkdir -p "$tmp/paket/debian/upstream" "$tmp/le"
elozo=$(sed -n 's/^## \([^ ]*\) ([0-9-]*)$/\1/p' CHANGELOG.md | grep -vxF "$verzio" | head -n 1)
mkdir -p "$tukor/download/v$elozo" "$tukor/download/v$csomag_verzio"
for fajl in "lapertek-$elozo.tar.gz" "lapertek-$elozo-win64.zip" "lapertek-$elozo-web.zip"; do
    echo "$fajl" >"$tukor/download/v$elozo/$fajl"
done
cp "$tmp/keszlet"/* "$tukor/download/v$csomag_verzio/"
varhato=("$csomag_verzio")
if [ "$csomag_verzio" != "$verzio" ]; then
    kiadott_klon "$tmp/datumozott"
    (cd "$tmp/datumozott" && cmake -P cmake/parancs/forras_archivum.cmake >/dev/null)
    mkdir "$tukor/download/v$verzio"
    cp "$tmp/datumozott/build/forras/lapertek-$verzio.tar.gz" "$tukor/download/v$verzio/"
    cp "$tmp/keszlet/lapertek-$csomag_verzio-win64.zip" \
        "$tukor/download/v$verzio/lapertek-$verzio-win64.zip"
    varhato=("$verzio" "$csomag_verzio")
fi
for archiv in "$tukor/download/v$elozo/lapertek-$elozo.tar.gz" \
    "$tukor/download/v$verzio/lapertek-$verzio.tar.gz"; do
    [ -f "$archiv.asc" ] || gpg --batch --local-user "$alkulcs!" --armor --detach-sign \
        --output "$archiv.asc" "$archiv"
done
python3 -u -m http.server 0 --bind 127.0.0.1 -d "$tukor" >"$tmp/szerver" 2>&1 &
visszavonasok+=("kill $!")
for _ in $(seq 50); do grep -q ' port ' "$tmp/szerver" && break; sleep 0.1; done
port=$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$tmp/szerver" | head -n 1)
cim=http://127.0.0.1:$port
sed -n '/^  version=4$/,/^  ```$/p' BUILDING.md | sed '$d; s/^  //' |
    sed "s#https://api.github.com/repos/OWNER/lapertek/releases?per_page=100#$cim/releases.json#;
        s#https://github.com/OWNER/lapertek/releases/download/#$cim/download/#" >"$tmp/paket/debian/watch"
grep -q "$cim/releases.json" "$tmp/paket/debian/watch" ||
    { echo "BUILDING.md gives no debian/watch of version 4 for GitHub's releases"; exit 1; }
cat "$tmp/paket/debian/watch"
printf 'lapertek (%s-1) unstable; urgency=medium\n\n  * Packaged.\n\n -- %s  %s\n' "$elozo" \
    "lapertek maintainers <lapertek@example.invalid>" "Sun, 20 Dec 2026 15:03:15 +0000" \
    >"$tmp/paket/debian/changelog"
cp "$tmp/karbantarto.asc" "$tmp/paket/debian/upstream/signing-key.asc"
# GitHub's API: each release with its assets' addresses.
lista() {
    python3 -c 'import json, os, sys
gyoker, cim = sys.argv[1:]
print(json.dumps([{"tag_name": c, "assets": [{"browser_download_url": f"{cim}/download/{c}/{f}"}
    for f in sorted(os.listdir(f"{gyoker}/download/{c}"))]}
    for c in sorted(os.listdir(f"{gyoker}/download"))], indent=1))' "$tukor" "$cim" \
        >"$tukor/releases.json"
}
uscan_fut() { ahol "$tmp/paket" env no_proxy=127.0.0.1 uscan --no-conf --dehs --destdir "$tmp/le"; }
# The newest archive signed by the stranger: refused.
lista
uj=$tukor/download/v${varhato[0]}/lapertek-${varhato[0]}.tar.gz
cp "$uj.asc" "$tmp/jo.asc"
gpg --batch --local-user "$(cat "$tmp/idegen.alkulcs")!" --armor --detach-sign --yes \
    --output "$uj.asc" "$uj"
if uscan_fut >"$naplok/uscan-idegen.log" 2>&1; then
    cat "$naplok/uscan-idegen.log"
    echo "uscan took lapertek-${varhato[0]}.tar.gz signed by another key"
    exit 1
fi
grep -i 'signature' "$naplok/uscan-idegen.log" | head -n 3
cp "$tmp/jo.asc" "$uj.asc"
rm -f "$tmp/le"/*
# The newest found, downloaded and checked; then, that one gone, the next.
for elvart in "${varhato[@]}"; do
    lista
    uscan_fut >"$naplok/uscan-$elvart.log" 2>&1 || { cat "$naplok/uscan-$elvart.log"; exit 1; }
    grep -F "<upstream-version>$elvart</upstream-version>" "$naplok/uscan-$elvart.log"
    grep -F "<target>lapertek_$elvart.orig.tar.gz</target>" "$naplok/uscan-$elvart.log"
    cmp "$tmp/le/lapertek_$elvart.orig.tar.gz" "$tukor/download/v$elvart/lapertek-$elvart.tar.gz"
    kapott=$(cd "$tmp/le" && ls)
    if [ "$kapott" != "$(printf '%s\n' "lapertek-$elvart.tar.gz" "lapertek-$elvart.tar.gz.asc" \
        "lapertek_$elvart.orig.tar.gz" "lapertek_$elvart.orig.tar.gz.asc")" ]; then
        echo "uscan downloaded more or less than the source archive and its signature: $kapott"
        exit 1
    fi
    echo "uscan found $elvart among $(grep -c browser_download_url "$tukor/releases.json") files," \
        "downloaded its source archive alone and checked its signature"
    rm -rf "$tukor/download/v$elvart" "$tmp/le"/*
done
gpgconf --kill gpg-agent
