#!/usr/bin/env bash
# Proves: attaching: only a released tag passes the gate; the release job fills a draft, checks every digest and only then publishes; a published release never changes
# Tools: curl python3 cmake git
# Packages: curl python3 cmake git
# Job: sources and history
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadasi_adatok.sh
. "$(dirname "$0")/kozos/kiadasi_adatok.sh"

# The gate, first: on a tag, only a release passes; without one, a dry run does.
lepes "the gate of publishing"
kiadott_klon "$tmp/datumozott"
kapu() {
    local hol=$1 cimke=$2 elvart=$3 allapot=0
    env GITHUB_REF_TYPE=tag GITHUB_REF_NAME="$cimke" bash "$hol/.ci/kiadasi_kapu.sh" \
        >"$naplok/kapu.log" 2>&1 || allapot=$?
    sed 's/^/  /' "$naplok/kapu.log"
    if [ "$allapot" != "$elvart" ]; then
        echo "the gate gave status $allapot for $cimke in $hol, not $elvart"
        exit 1
    fi
}
kapu "$tmp/datumozott" "v$verzio" 0
kapu "$tmp/datumozott" "v$verzio.0" 1
if [ "$bejegyzes" = "## $verzio (unreleased)" ]; then
    echo "this tree is unreleased work, so a tag of it is refused:"
    kapu . "v$verzio" 1
fi
(cd "$tmp/datumozott" && sed -i '1s/) unstable;/) UNRELEASED;/' debian/changelog)
kapu "$tmp/datumozott" "v$verzio" 1
env -u GITHUB_REF_TYPE bash .ci/kiadasi_kapu.sh

# GitHub's releases API, stood in for on this machine, an upload of the file 'torott' failing.
python3 tests/github/kiadasok.py titok torott >"$tmp/port" &
visszavonasok+=("kill $!")
for _ in $(seq 50); do [ -s "$tmp/port" ] && break; sleep 0.1; done
port=$(cat "$tmp/port")
export GITHUB_API_URL=http://127.0.0.1:$port GITHUB_REPOSITORY=lapertek/lapertek GH_TOKEN=titok
naplo() { curl -fsS "$GITHUB_API_URL/naplo"; }
# A small set: packages, one named as a binNMU's, and SHA256SUMS; then its signature.
mkdir "$tmp/keszlet"
printf 'egy' >"$tmp/keszlet/lapertek-1.2.1.tar.gz"
printf 'ketto' >"$tmp/keszlet/lapertek-1.2.1-web.zip"
printf 'harom' >"$tmp/keszlet/lapertek_1.2.1-1+b1_amd64.deb"
(cd "$tmp/keszlet" && sha256sum ./* >SHA256SUMS)
printf 'alairas' >"$tmp/keszlet/SHA256SUMS.asc"
# Run in the dated clone, whose CHANGELOG.md gives the release's body.
csatol() { ahol "$tmp/datumozott" bash .ci/kiadas_csatolas.sh "$tmp/keszlet" "$@"; }

lepes "a run that breaks part way leaves a draft, which no one else sees"
cp -r "$tmp/keszlet" "$tmp/teljes"
printf 'negy' >"$tmp/keszlet/torott"
if csatol v1.2.1 >"$naplok/torott.log" 2>&1; then
    echo "a failed upload did not fail the script"
    exit 1
fi
cat "$naplok/torott.log"
grep -q 'Server Error: the upload was cut' "$naplok/torott.log" ||
    { echo "the API's reason is not in the log"; exit 1; }
naplo | grep -q '"publish"' && { echo "a release was published with a file missing"; exit 1; }
rm "$tmp/keszlet/torott"

lepes "a dry run fills the draft and publishes nothing"
csatol v1.2.1 --draft | tee "$naplok/proba.log"
grep -q 'filling the draft release of v1.2.1 found' "$naplok/proba.log"
naplo | grep -q '"publish"' && { echo "the dry run published"; exit 1; }

lepes "the run that publishes: every file there and its digest right first"
csatol v1.2.1 | tee "$naplok/elso.log"
naplo | python3 -c 'import json, os, sys
naplo = json.load(sys.stdin)
kozzetetel = [i for i, e in enumerate(naplo) if e[0] == "publish"]
assert len(kozzetetel) == 1 and kozzetetel[0] == len(naplo) - 1, naplo
_, cimke, legujabb, nevek = naplo[-1]
elvart = sorted(os.listdir(sys.argv[1]))
assert nevek == elvart, (nevek, elvart)
assert legujabb == "true", legujabb
print("published last, once, as the latest, holding", ", ".join(nevek))' "$tmp/keszlet"
curl -fsS -H 'Authorization: Bearer titok' "$GITHUB_API_URL/repos/lapertek/lapertek/releases/tags/v1.2.1" |
    python3 -c 'import json, sys; b = json.load(sys.stdin)["body"]
assert b and not b.startswith("## "), b; print("its body, the history entry:", b.splitlines()[0])'

lepes "a re-run with the same bytes, but a new signature, does nothing"
printf 'ujra alairva' >"$tmp/keszlet/SHA256SUMS.asc"
elotte=$(naplo)
csatol v1.2.1 | tee "$naplok/ujra.log"
if ! grep -q 'nothing to do' "$naplok/ujra.log" || [ "$(naplo)" != "$elotte" ]; then
    echo "the re-run with the same bytes changed the release"
    exit 1
fi

lepes "a re-run with a package changed fails, naming it, and replaces nothing"
printf 'masik' >"$tmp/keszlet/lapertek-1.2.1-web.zip"
(cd "$tmp/keszlet" && sha256sum ./lapertek* >SHA256SUMS)
if csatol v1.2.1 >"$naplok/masik.log" 2>&1; then
    echo "a re-run with other bytes did not fail"
    exit 1
fi
cat "$naplok/masik.log"
if ! grep -q 'lapertek-1.2.1-web.zip' "$naplok/masik.log" || [ "$(naplo)" != "$elotte" ]; then
    echo "the re-run with other bytes did not name the file, or changed the release"
    exit 1
fi

lepes "a wrong token is refused, and the script fails with the API's reason"
if GH_TOKEN=rossz csatol v1.2.2 >"$naplok/rossz.log" 2>&1; then
    echo "a refused token did not fail the script"
    exit 1
fi
grep -q 'Bad credentials' "$naplok/rossz.log" || { echo "the API's reason is not in the log"; exit 1; }
grep -q 'titok' "$naplok"/*.log && { echo "the token was printed"; exit 1; }
echo "refused, with GitHub's reason, and no token printed"
