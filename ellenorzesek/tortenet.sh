#!/usr/bin/env bash
# Proves: history: nothing changed since the newest dated entry of CHANGELOG.md
# Tools: git cmake
# Packages: git cmake
# Job: sources and history
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadasi_adatok.sh
. "$(dirname "$0")/kozos/kiadasi_adatok.sh"

# A release names one set of bytes: once an entry is dated, any change to a tracked file needs a
# new unreleased entry above it.
if [ "$bejegyzes" = "## $verzio (unreleased)" ]; then
    echo "the newest entry is unreleased: changes go into $verzio"
    exit 0
fi
if [ "$(git rev-parse --is-shallow-repository)" = true ]; then
    echo "a shallow clone has not the history that tells when $verzio was released"
    exit 1
fi
kiadas_commit=$(git log -n 1 --format=%H -F -S"$bejegyzes" -- CHANGELOG.md)
if [ -z "$kiadas_commit" ]; then
    echo "no commit adds \"$bejegyzes\" to CHANGELOG.md: $verzio is dated, but its release is" \
        "not committed"
    exit 1
fi
# The version that the release commit itself declares, which may be older than today's.
kiadott=$(git show "$kiadas_commit:CMakeLists.txt" |
    sed -n 's/^project(lapertek VERSION \([0-9.]*\)$/\1/p')
if ! git diff --quiet "$kiadas_commit" HEAD; then
    echo "changed since ${kiadott:-an unknown version} was released in $kiadas_commit, with no" \
        "unreleased entry:"
    git diff --stat "$kiadas_commit" HEAD
    exit 1
fi
echo "HEAD holds release $kiadott as released in $kiadas_commit"
