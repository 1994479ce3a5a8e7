#!/usr/bin/env bash
# Proves: release state: one version, released or not alike, in CMakeLists.txt, CHANGELOG.md and debian/
# Tools: git cmake
# Packages: git cmake dpkg-dev
# Job: sources and history
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadasi_adatok.sh
. "$(dirname "$0")/kozos/kiadasi_adatok.sh"

echo "lapertek $verzio, newest history entry \"$bejegyzes\", release time" \
    "$(TZ=UTC0 date -d "@$kiadasi_ido" '+%Y-%m-%d %H:%M:%S') UTC"
if [ "$bejegyzes" = "## $verzio (unreleased)" ]; then
    echo "unreleased: the packages built here are a snapshot, $csomag_verzio, of work towards" \
        "$verzio, not the release $verzio"
fi
echo "debian/changelog: $deb_verzio, dated $(TZ=UTC0 date -d "@$deb_ido" '+%Y-%m-%d %H:%M:%S') UTC"
# Debian's version is [EPOCH:]UPSTREAM-REVISION; binNMUs and derivatives change only the revision.
felso=${deb_verzio#*:}
felso=${felso%-*}
if [ "$felso" != "$verzio" ]; then
    echo "debian/changelog is for upstream version $felso ($deb_verzio), but CMakeLists.txt" \
        "declares $verzio"
    exit 1
fi
echo "debian/changelog's $deb_verzio packages upstream $verzio, as CMakeLists.txt declares"
case $bejegyzes in
"## $verzio (unreleased)" | "## $verzio ("[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]")") ;;
*)
    echo "CHANGELOG.md's newest entry is \"$bejegyzes\", not one for $verzio"
    exit 1
    ;;
esac
echo "CHANGELOG.md's newest entry is for $verzio"
# Released in both or in neither: Debian's UNRELEASED is CHANGELOG.md's "(unreleased)".
deb_terjesztes=$(sed -n '1s/^lapertek ([^)]*) \([^;]*\);.*/\1/p' debian/changelog)
case "$bejegyzes|$deb_terjesztes" in
*"(unreleased)|UNRELEASED") echo "unreleased in both CHANGELOG.md and debian/changelog" ;;
*"(unreleased)|"*)
    echo "CHANGELOG.md's $verzio is unreleased, but debian/changelog's $deb_verzio is for" \
        "$deb_terjesztes; a release dates both, as HACKING.md says"
    exit 1
    ;;
*"|UNRELEASED")
    echo "CHANGELOG.md dates $verzio (\"$bejegyzes\"), but debian/changelog's $deb_verzio is" \
        "UNRELEASED; a release dates both, as HACKING.md says"
    exit 1
    ;;
*) echo "released in both: CHANGELOG.md's \"$bejegyzes\", debian/changelog's $deb_terjesztes" ;;
esac
# The README serves every release, so it names a package by <version>, not by a number.
if grep -nE 'lapertek[-_][0-9]+\.[0-9]+' README.md; then
    echo "README.md names the files of one version above; write <version>"
    exit 1
fi
echo "README.md names no package of one version"
