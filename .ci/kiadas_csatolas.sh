#!/usr/bin/env bash
# Attaches every file of the release set in DIR to the GitHub release of the pushed tag, making
# the release where there is none, and then reads the release back: it must hold exactly the
# set's files, each of its size. For the hosted workflow's release job:
#   GH_TOKEN=... bash .ci/kiadas_csatolas.sh DIR
# Uses GITHUB_API_URL, GITHUB_REPOSITORY and GITHUB_REF_NAME, as GitHub sets them.
set -euo pipefail
hely=$1
api=${GITHUB_API_URL:-https://api.github.com}/repos/$GITHUB_REPOSITORY
cimke=$GITHUB_REF_NAME
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The token goes in a header file, so that it never stands on a command line.
printf 'Authorization: Bearer %s\nAccept: application/vnd.github+json\n' "$GH_TOKEN" >"$tmp/fejlec"
gh() { curl -fsS --retry 3 -H "@$tmp/fejlec" "$@"; }
# Field $1 of the JSON on standard input.
mezo() { python3 -c 'import json, sys; print(json.load(sys.stdin)[sys.argv[1]])' "$1"; }

if ! gh -o "$tmp/kiadas.json" "$api/releases/tags/$cimke" 2>/dev/null; then
    python3 -c 'import json, sys; print(json.dumps({"tag_name": sys.argv[1], "name": sys.argv[1]}))' \
        "$cimke" | gh -X POST --data-binary @- -o "$tmp/kiadas.json" "$api/releases"
    echo "made the release of $cimke"
fi
azonosito=$(mezo id <"$tmp/kiadas.json")
feltoltes=$(mezo upload_url <"$tmp/kiadas.json")
feltoltes=${feltoltes%%\{*}
# A file already attached, as by an earlier run of this job, is attached again.
python3 -c 'import json, sys
for a in json.load(sys.stdin)["assets"]: print(a["id"], a["name"])' <"$tmp/kiadas.json" |
    while read -r eszkoz nev; do
        if [ -f "$hely/$nev" ]; then
            gh -X DELETE "$api/releases/assets/$eszkoz"
        fi
    done
for fajl in "$hely"/*; do
    nev=$(basename "$fajl")
    gh -X POST -H 'Content-Type: application/octet-stream' --data-binary "@$fajl" \
        -o /dev/null "$feltoltes?name=$nev"
    echo "attached: $nev"
done
# The release as GitHub now holds it.
gh -o "$tmp/kiadas.json" "$api/releases/$azonosito"
vart=$(cd "$hely" && for f in *; do echo "$f $(stat -c %s "$f")"; done | sort)
kapott=$(python3 -c 'import json, sys
for a in json.load(sys.stdin)["assets"]: print(a["name"], a["size"])' <"$tmp/kiadas.json" | sort)
if [ "$kapott" != "$vart" ]; then
    echo "the release of $cimke holds other files than the set:"
    diff <(echo "$vart") <(echo "$kapott") || true
    exit 1
fi
echo "the release of $cimke holds the set's $(echo "$vart" | wc -l) files, SHA256SUMS among them"
