#!/usr/bin/env bash
# Publishes the release set in DIR as the GitHub release of tag TAG, whole or not at all: it fills
# a draft (found among the releases, or made), uploads every file, reads the assets back and
# compares each one's digest with the file's SHA-256, which SHA256SUMS holds, and only then
# publishes it, with CHANGELOG.md's entry of the version as its body. A published release never
# changes: where TAG's is published already, the same SHA256SUMS and files that it names mean
# nothing to do, and other bytes fail, naming the files, replacing nothing. With --draft (a dry
# run) it stops before publishing.
# For the hosted workflow's release job:
#   GH_TOKEN=... bash .ci/kiadas_csatolas.sh DIR TAG [--draft]
# Uses GITHUB_API_URL and GITHUB_REPOSITORY, as GitHub sets them.
set -euo pipefail
hely=$1 cimke=$2 vazlat=${3:-}
api=${GITHUB_API_URL:-https://api.github.com}/repos/$GITHUB_REPOSITORY
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The token goes in a header file, so that it never stands on a command line.
printf 'Authorization: Bearer %s\nAccept: application/vnd.github+json\n' "$GH_TOKEN" >"$tmp/fejlec"
# A call of the API, its answer on standard output; where it fails, the API's own reason goes to
# the log.
gh() {
    if ! curl -sS --fail-with-body --retry 3 -H "@$tmp/fejlec" -o "$tmp/valasz" "$@"; then
        echo "GitHub's API refused ${*: -1}: $(cat "$tmp/valasz" 2>/dev/null)" >&2
        return 1
    fi
    cat "$tmp/valasz"
}
# Python's $1 on the JSON of standard input, d, with the arguments after it; py, on none.
json() { python3 -c "import json, sys; d = json.load(sys.stdin); $1" "${@:2}"; }
py() { python3 -c "import json, sys, urllib.parse; $1" "${@:2}"; }

# The set, whole: SHA256SUMS names each package, and each file's own digest is what is compared.
(cd "$hely" && sha256sum --quiet -c SHA256SUMS)
(cd "$hely" && for f in *; do echo "$f sha256:$(sha256sum <"$f" | cut -d' ' -f1)"; done) |
    sort >"$tmp/vart"

# Every release, drafts too, and the tag's among them: GET /releases/tags/TAG finds no draft.
oldal=1
echo '[]' >"$tmp/osszes.json"
while gh "$api/releases?per_page=100&page=$oldal" >"$tmp/lista.json" &&
    [ "$(json 'print(len(d))' <"$tmp/lista.json")" != 0 ]; do
    json 'print(json.dumps(json.load(open(sys.argv[1])) + d))' "$tmp/osszes.json" \
        <"$tmp/lista.json" >"$tmp/uj.json"
    mv "$tmp/uj.json" "$tmp/osszes.json"
    oldal=$((oldal + 1))
done
json 'print(next((json.dumps(r) for r in d if r["tag_name"] == sys.argv[1]), ""))' "$cimke" \
    <"$tmp/osszes.json" >"$tmp/kiadas.json"
eszkozok() {
    json 'print("\n".join(a["name"] + " " + (a.get("digest") or "none") for a in d["assets"]))' |
        sed '/^$/d' | sort
}

# Each run signs and records its own build: what SHA256SUMS names, and SHA256SUMS, are compared;
# the published signatures, and the .buildinfo of the build that first made the set, stay.
if [ -n "$(tr -d '\n' <"$tmp/kiadas.json")" ] &&
    [ "$(json 'print(d["draft"])' <"$tmp/kiadas.json")" = False ]; then
    eszkozok <"$tmp/kiadas.json" | grep -vE '\.(asc|buildinfo) ' >"$tmp/kapott" || true
    grep -vE '\.(asc|buildinfo) ' "$tmp/vart" >"$tmp/vart_alairas_nelkul" || true
    if cmp -s "$tmp/vart_alairas_nelkul" "$tmp/kapott"; then
        echo "the release of $cimke is published with these very bytes: nothing to do"
        exit 0
    fi
    echo "the release of $cimke is published, and a published release never changes; these" \
        "files differ from it (< this set, > the release), and nothing was replaced:" >&2
    diff "$tmp/vart_alairas_nelkul" "$tmp/kapott" | grep '^[<>]' >&2 || true
    exit 1
fi

# A draft: the one found, or a new one. It is seen by no one but the repository's writers.
if [ -z "$(tr -d '\n' <"$tmp/kiadas.json")" ]; then
    py 'print(json.dumps({"tag_name": sys.argv[1], "name": sys.argv[1], "draft": True}))' \
        "$cimke" >"$tmp/uj.json"
    gh -X POST --data-binary "@$tmp/uj.json" "$api/releases" >"$tmp/kiadas.json"
    echo "made a draft release of $cimke"
else
    echo "filling the draft release of $cimke found"
fi
azonosito=$(json 'print(d["id"])' <"$tmp/kiadas.json")
feltoltes=$(json 'print(d["upload_url"].split("{")[0])' <"$tmp/kiadas.json")
# A draft keeps no asset of an earlier, broken run.
json 'print("\n".join(str(a["id"]) for a in d["assets"]))' <"$tmp/kiadas.json" |
    while read -r eszkoz; do
        [ -z "$eszkoz" ] || gh -X DELETE "$api/releases/assets/$eszkoz" >/dev/null
    done
for fajl in "$hely"/*; do
    nev=$(basename "$fajl")
    # Encoded whole: GitHub reads a '+', as in a binNMU's 1+b1, as a blank.
    kodolt=$(py 'print(urllib.parse.quote(sys.argv[1], safe=""))' "$nev")
    gh -X POST -H 'Content-Type: application/octet-stream' --data-binary "@$fajl" \
        "$feltoltes?name=$kodolt" >/dev/null
    echo "uploaded: $nev"
done

# The draft as GitHub now holds it: each file, by its digest.
gh "$api/releases/$azonosito" >"$tmp/kiadas.json"
eszkozok <"$tmp/kiadas.json" >"$tmp/kapott"
if ! cmp -s "$tmp/vart" "$tmp/kapott"; then
    echo "the draft of $cimke holds other files or bytes than the set (< the set, > the draft):" >&2
    diff "$tmp/vart" "$tmp/kapott" | grep '^[<>]' >&2 || true
    exit 1
fi
echo "the draft of $cimke holds the set's $(wc -l <"$tmp/vart") files, each with its digest"
if [ "$vazlat" = --draft ]; then
    echo "a dry run: the draft of $cimke stays a draft"
    exit 0
fi

# Published with its history's entry, the newest release the latest.
verzio=${cimke#v}
awk -v fej="## $verzio (" 'index($0, fej) == 1 { be = 1; next } /^## / { be = 0 } be' \
    CHANGELOG.md >"$tmp/torzs"
legujabb=$(json 'print("\n".join(r["tag_name"] for r in d if not r["draft"]))' <"$tmp/osszes.json" |
    { cat; echo "$cimke"; } | sed '/^$/d' | sort -V | tail -n 1)
legyen=false
[ "$legujabb" != "$cimke" ] || legyen=true
py 'print(json.dumps({"draft": False, "make_latest": sys.argv[1], "body": sys.stdin.read().strip()}))' \
    "$legyen" <"$tmp/torzs" >"$tmp/kozzetesz.json"
gh -X PATCH --data-binary "@$tmp/kozzetesz.json" "$api/releases/$azonosito" >/dev/null
echo "published the release of $cimke (latest: $legyen)"
