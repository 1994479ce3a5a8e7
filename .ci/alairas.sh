#!/usr/bin/env bash
# The release job's signing: where KULCS holds the maintainers' secret key, ASCII-armoured (the
# repository's secret in the release environment), it is imported into a keyring of this run's
# own, which is deleted after, and the release command's signing signs the set in DIR with it;
# where KULCS is empty, that signing says that the set is unsigned.
#   KULCS=... bash .ci/alairas.sh DIR
set -euo pipefail
hely=$1
if [ -z "${KULCS:-}" ]; then
    env -u LAPERTEK_SIGNING_KEY sh cmake/parancs/alairas.sh "$hely"
    exit 0
fi
GNUPGHOME=$(mktemp -d)
export GNUPGHOME
trap 'gpgconf --kill gpg-agent; rm -rf "$GNUPGHOME"' EXIT
printf '%s\n' "$KULCS" | gpg --batch --no-tty --import 2>&1 | grep -v '^gpg: key .*secret key imported' || true
ujjlenyomat=$(gpg --batch --with-colons --list-secret-keys | awk -F: '$1 == "fpr" { print $10; exit }')
[ -n "$ujjlenyomat" ] || { echo "KULCS holds no secret key" >&2; exit 1; }
LAPERTEK_SIGNING_KEY=$ujjlenyomat sh cmake/parancs/alairas.sh "$hely"
