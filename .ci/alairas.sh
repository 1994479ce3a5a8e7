#!/usr/bin/env bash
# The release job's signing, as RELEASING.md says: KULCS holds the signing subkey alone,
# ASCII-armoured (the secret LAPERTEK_SIGNING_KEY of the environment `release`); it is imported
# into a keyring of this run's own, which is deleted after, and the release command's signing
# signs the set in DIR with that subkey. A secret that holds the primary key's secret is refused:
# the primary stays offline. From a tag, a release is signed or not published: with KULCS empty
# this fails, saying which secret to set where, before anything is uploaded. Without a tag (a dry
# run), an empty KULCS leaves the set unsigned, and the signing says so.
#   KULCS=... bash .ci/alairas.sh DIR
# Reads GITHUB_REF_TYPE and GITHUB_REF_NAME, as GitHub sets them.
set -euo pipefail
hely=$1
if [ -z "${KULCS:-}" ]; then
    if [ "${GITHUB_REF_TYPE:-}" = tag ]; then
        echo "the release of tag ${GITHUB_REF_NAME:-} is signed or not published, and no signing" \
            "key reached this job: set the secret LAPERTEK_SIGNING_KEY, the signing subkey alone" \
            "(RELEASING.md), in the repository's environment 'release' (Settings, Environments," \
            "release, Environment secrets); nothing was uploaded" >&2
        exit 1
    fi
    env -u LAPERTEK_SIGNING_KEY sh cmake/parancs/alairas.sh "$hely"
    exit 0
fi
GNUPGHOME=$(mktemp -d)
export GNUPGHOME
trap 'gpgconf --kill gpg-agent; rm -rf "$GNUPGHOME"' EXIT
printf '%s\n' "$KULCS" | gpg --batch --no-tty --import 2>&1 | grep -v '^gpg: key .*secret key imported' || true
# gpg's listing: a primary whose secret is absent is marked '#' in field 15.
lista=$(gpg --batch --with-colons --list-secret-keys)
if echo "$lista" | awk -F: '$1 == "sec" && $15 != "#" { found = 1 } END { exit !found }'; then
    echo "KULCS holds the primary key's secret, which stays offline: the secret is the signing" \
        "subkey alone (gpg --export-secret-subkeys SUBKEY!, RELEASING.md)" >&2
    exit 1
fi
alkulcs=$(echo "$lista" | awk -F: '$1 == "sec" { s = 0 } $1 == "ssb" { s = ($12 ~ /s/) } $1 == "fpr" && s { print $10; exit }')
[ -n "$alkulcs" ] || { echo "KULCS holds no secret signing subkey" >&2; exit 1; }
LAPERTEK_SIGNING_KEY=$alkulcs! sh cmake/parancs/alairas.sh "$hely"
