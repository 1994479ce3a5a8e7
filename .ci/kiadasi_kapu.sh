#!/usr/bin/env bash
# The gate of publishing, the first step of every job that builds or publishes a release: on a
# tag, it passes only a release, and fails, saying why, on anything else: the tag must be v and
# the version that project() declares, CHANGELOG.md's newest entry that version's and dated, and
# debian/changelog's newest entry released (not UNRELEASED) for that version. Without a tag, as
# in a dry run, it says what would be published, and passes: nothing is published then.
#   bash .ci/kiadasi_kapu.sh
# Reads GITHUB_REF_TYPE and GITHUB_REF_NAME, as GitHub sets them; needs cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
verzio=$(cmake -P cmake/parancs/verzio_kiiras.cmake)
csomag=$(cmake -D csomag=ON -P cmake/parancs/verzio_kiiras.cmake)
bejegyzes=$(grep -m 1 '^## ' CHANGELOG.md)
debian=$(sed -n '1s/^lapertek (\([^)]*\)) \([^;]*\);.*/\1 \2/p' debian/changelog)
if [ "${GITHUB_REF_TYPE:-}" != tag ]; then
    echo "no tag: a dry run of $csomag (CHANGELOG.md: \"$bejegyzes\"; debian/changelog: $debian);" \
        "nothing is published"
    exit 0
fi
hibak=()
[ "$GITHUB_REF_NAME" = "v$verzio" ] ||
    hibak+=("the tag $GITHUB_REF_NAME is not v$verzio, the version that project() declares")
[[ $bejegyzes =~ ^"## $verzio ("[0-9]{4}-[0-9]{2}-[0-9]{2}")"$ ]] ||
    hibak+=("CHANGELOG.md's newest entry, \"$bejegyzes\", is not $verzio's, dated")
read -r deb_verzio terjesztes <<<"$debian"
[ "${deb_verzio%-*}" = "$verzio" ] ||
    hibak+=("debian/changelog's newest entry, $deb_verzio, is not for $verzio")
[ "$terjesztes" != UNRELEASED ] || hibak+=("debian/changelog's newest entry is UNRELEASED")
if [ "${#hibak[@]}" != 0 ]; then
    echo "the tag $GITHUB_REF_NAME is not a release, and nothing is published:" >&2
    printf '  %s\n' "${hibak[@]}" >&2
    exit 1
fi
echo "the tag $GITHUB_REF_NAME is the release $verzio: CHANGELOG.md \"$bejegyzes\"," \
    "debian/changelog $deb_verzio $terjesztes"
