#!/usr/bin/env bash
# Proves: version: one upstream version in CMakeLists.txt, CHANGELOG.md and debian/
# Tools: git cmake
# Packages: git cmake dpkg-dev
# Job: sources and history
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadas.sh
. "$(dirname "$0")/kozos/kiadas.sh"

echo "lapertek $verzio, newest history entry \"$bejegyzes\", release time" \
    "$(TZ=UTC0 date -d "@$kiadasi_ido" '+%Y-%m-%d %H:%M:%S') UTC"
if [ "$bejegyzes" = "## $verzio (unreleased)" ]; then
    echo "unreleased: the packages built here are work towards $verzio, not the release $verzio"
fi
echo "debian/changelog: $deb_verzio, dated $(TZ=UTC0 date -d "@$deb_ido" '+%Y-%m-%d %H:%M:%S') UTC"
# Debian's version is [EPOCH:]UPSTREAM-REVISION; binNMUs and derivatives change only the revision.
felso=${deb_fajl%-*}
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
# The README serves every release, so it names a package by <version>, not by a number.
if grep -nE 'lapertek[-_][0-9]+\.[0-9]+' README.md; then
    echo "README.md names the files of one version above; write <version>"
    exit 1
fi
echo "README.md names no package of one version"
