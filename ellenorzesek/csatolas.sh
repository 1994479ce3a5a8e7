#!/usr/bin/env bash
# Proves: attaching: the release job's script puts a set on the tag's release, makes it where there is none, again on a re-run
# Tools: curl python3
# Packages: curl python3
# Job: sources and history
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"

# GitHub's releases API, stood in for on this machine, as the job's GITHUB_* variables name it.
python3 tests/github/kiadasok.py titok >"$tmp/port" &
visszavonasok+=("kill $!")
for _ in $(seq 50); do [ -s "$tmp/port" ] && break; sleep 0.1; done
port=$(cat "$tmp/port")
export GITHUB_API_URL=http://127.0.0.1:$port GITHUB_REPOSITORY=lapertek/lapertek \
    GITHUB_REF_NAME=v1.2.1 GH_TOKEN=titok
# A small set: two packages and SHA256SUMS.
mkdir "$tmp/keszlet"
printf 'egy' >"$tmp/keszlet/lapertek-1.2.1.tar.gz"
printf 'ketto' >"$tmp/keszlet/lapertek-1.2.1-web.zip"
(cd "$tmp/keszlet" && sha256sum ./* >SHA256SUMS)
lepes "the first run, which makes the release"
bash .ci/kiadas_csatolas.sh "$tmp/keszlet" | tee "$naplok/elso.log"
grep -q 'made the release of v1.2.1' "$naplok/elso.log" || { echo "no release made"; exit 1; }
lepes "a second run, as when the job runs again, with a package changed"
printf 'harmadik' >"$tmp/keszlet/lapertek-1.2.1-web.zip"
bash .ci/kiadas_csatolas.sh "$tmp/keszlet" | tee "$naplok/masodik.log"
if grep -q 'made the release' "$naplok/masodik.log"; then
    echo "the second run made another release"
    exit 1
fi
lepes "a wrong token is refused, and the script fails"
if GH_TOKEN=rossz bash .ci/kiadas_csatolas.sh "$tmp/keszlet" >"$naplok/rossz.log" 2>&1; then
    echo "a refused token did not fail the script"
    exit 1
fi
grep -q 'titok' "$naplok/rossz.log" "$naplok/elso.log" && { echo "the token was printed"; exit 1; }
echo "refused, and no token printed"
