#!/bin/sh
# Builds the binary packages of the Debian source package in DIR as Debian's builders do: with
# sbuild, in a root of this machine's Debian release that mmdebstrap makes afresh, with nothing
# but the Build-Depends. DIR then holds the .deb, its -dbgsym, the .buildinfo, the .changes and
# sbuild's log beside the source package; the .buildinfo records that root, not this machine.
# Needs sbuild and mmdebstrap, a range of subordinate IDs (/etc/subuid and /etc/subgid) for
# their unshare mode, and a TMPDIR that those IDs can enter, as /tmp is (sbuild unpacks its root
# there).
# usage: sh cmake/parancs/debian_gyokerben.sh DIR (after sh cmake/parancs/debian_csomag.sh DIR -S -d)
set -eu
hol=$(cd "$1" && pwd)
kodnev=$(sed -n 's/^VERSION_CODENAME=//p' /etc/os-release)
architektura=$(dpkg --print-architecture)
dsc=$(cd "$hol" && echo lapertek_*.dsc)
[ -f "$hol/$dsc" ] || { echo "$hol holds no lapertek_*.dsc" >&2; exit 1; }
# The .changes names the distribution that debian/changelog names, as lintian wants; the root is
# this machine's release whatever that says.
terjesztes=$(sed -n 's/^Distribution: //p' "$hol"/lapertek_*_source.changes)
[ -n "$terjesztes" ] || { echo "$hol holds no lapertek_*_source.changes" >&2; exit 1; }
gyoker=$(mktemp -d "${TMPDIR:-/tmp}/lapertek-gyoker.XXXXXX")
trap 'rm -rf "$gyoker"' EXIT
mmdebstrap --variant=buildd --include=apt-utils \
    --aptopt='APT::Install-Recommends "false"' "$kodnev" "$gyoker/$kodnev.tar"
(cd "$hol" && sbuild --chroot-mode=unshare --chroot="$gyoker/$kodnev.tar" --dist="$terjesztes" \
    --arch="$architektura" --no-run-lintian --no-run-piuparts --no-run-autopkgtest \
    --no-apt-upgrade --no-apt-distupgrade "$dsc")
