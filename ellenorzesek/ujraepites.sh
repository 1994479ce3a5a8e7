#!/usr/bin/env bash
# Proves: rebuild: the release set's own command checks its signature with the key given, and rebuilds its packages in a fresh root, the same bytes, exit 0
# Tools: mmdebstrap sha256sum gpg gpgconf sqv cmake dpkg-source
# Packages: mmdebstrap uidmap gnupg gpg-agent sqv cmake dpkg-dev
# After: kiadas
# Job: packages
# Container: --privileged --shm-size=2g
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"

# The release set as a user unpacks it: a directory of its own, with no git and no source tree.
# mmdebstrap's hooks reach their files through the system's temporary directory.
hol=$(mktemp -d "$kozos_tmp/kiadas.XXXXXX")
visszavonasok+=("rm -rf '$hol'")
cp -r build/kiadas "$hol/jo"
# Signed, as a release is, by a throwaway key made before the release; a stranger's key beside.
export GNUPGHOME=$tmp/gnupg
mkdir -m 700 "$GNUPGHOME"
kiadasi_ido=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
for kulcs in karbantarto idegen; do
    gpg --batch --no-tty --passphrase '' --faked-system-time "$((kiadasi_ido - 86400))" \
        --quick-generate-key "lapertek $kulcs <$kulcs@example.invalid>" ed25519 sign 3y 2>/dev/null
    gpg --batch --armor --export "$kulcs@example.invalid" >"$tmp/$kulcs.asc"
done
LAPERTEK_SIGNING_KEY=karbantarto@example.invalid sh cmake/parancs/alairas.sh "$hol/jo"
gpgconf --kill gpg-agent

# Bad input first: a file missing, and a record of a Debian release that cannot be set up.
rossz() {
    local mi=$1 vart=$2 statusz=0
    shift 2
    sh "$hol/$mi/ujraepit.sh" "$@" >"$naplok/$mi.log" 2>&1 || statusz=$?
    if [ "$statusz" != 2 ] || ! grep -qF "$vart" "$naplok/$mi.log"; then
        cat "$naplok/$mi.log"
        echo "$mi: expected status 2 and '$vart', got status $statusz"
        exit 1
    fi
    echo "$mi: status 2, $(grep -F "$vart" "$naplok/$mi.log" | head -n 1)"
}
cp -r "$hol/jo" "$hol/hianyos"
dsc=$(cd "$hol/hianyos" && egyetlen 'lapertek_*.dsc')
rm "$hol/hianyos/$dsc"
rossz hianyos "$dsc: FAILED open or read"
grep -F 'SHA256SUMS.asc is NOT checked: no key was given' "$naplok/hianyos.log"
rossz jo "no good signature of SHA256SUMS by the key" --key "$tmp/idegen.asc"
cp -r "$hol/jo" "$hol/alairatlan"
rm "$hol/alairatlan/SHA256SUMS.asc"
rossz alairatlan "this set is unsigned" --key "$tmp/karbantarto.asc"
cp -r "$hol/jo" "$hol/nincs_ilyen_kiadas"
sed -i 's/^# release: .*/# release: nincs-ilyen/' "$hol/nincs_ilyen_kiadas"/*.toolchain
mapfile -t nevek < <(awk '{ print $2 }' "$hol/jo/SHA256SUMS")
(cd "$hol/nincs_ilyen_kiadas" && sha256sum "${nevek[@]}" >SHA256SUMS)
rossz nincs_ilyen_kiadas "no root of Debian nincs-ilyen could be set up"

# The rebuild: every package comes out the same bytes, any toolchain package whose version
# differed from the record named as a note; a set of unreleased work is warned of.
statusz=0
sh "$hol/jo/ujraepit.sh" --key "$tmp/karbantarto.asc" >"$naplok/ujraepit.log" 2>&1 || statusz=$?
cat "$naplok/ujraepit.log"
if [ "$statusz" != 0 ]; then
    echo "ujraepit.sh exited $statusz"
    exit 1
fi
for minta in '_[^ ]*\.deb' '-dbgsym_[^ ]*\.deb' '-[^ ]*-linux-x86_64\.tar\.gz' \
    '-[^ ]*-linux-aarch64\.tar\.gz' '-[^ ]*-linux-armhf\.tar\.gz' '-[^ ]*-linux-armel\.tar\.gz' \
    '-[^ ]*-win64\.zip' '-[^ ]*-web\.zip'; do
    if ! grep -qE "^lapertek$minta: the same bytes$" "$naplok/ujraepit.log"; then
        echo "no package like lapertek$minta came out the same bytes"
        exit 1
    fi
done
grep -qF 'SHA256SUMS.asc: a good signature by the key in' "$naplok/ujraepit.log" ||
    { echo "ujraepit.sh did not say that it checked the signature"; exit 1; }
if grep -q '^## .* (unreleased)$' CHANGELOG.md &&
    ! grep -q 'is a snapshot of unreleased work' "$naplok/ujraepit.log"; then
    echo "the set is of unreleased work, and ujraepit.sh did not warn of it"
    exit 1
fi
