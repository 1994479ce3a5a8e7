#!/usr/bin/env bash
# Proves: deb source: Debian 13's lintian, in a root of its own
# Tools: mmdebstrap git cmake
# Packages: mmdebstrap uidmap git cmake
# After: deb
# Job: packages
# Container: --privileged --shm-size=2g
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadasi_adatok.sh
. "$(dirname "$0")/kozos/kiadasi_adatok.sh"
# shellcheck source=ellenorzesek/kozos/debian.sh
. "$(dirname "$0")/kozos/debian.sh"

# Root makes the root itself; another user needs the IDs of a user namespace.
[ "$(id -u)" = 0 ] || alarendelt
fajlok=("$deb_hely"/*.dsc "$deb_hely"/*.debian.tar.xz "$deb_hely"/*.orig.tar.gz
    "$deb_hely"/*.deb "$deb_hely"/*.buildinfo "$deb_hely"/*.changes)
printf '%s\n' "cd /csomag && lintian --print-version && lintian ${lintian_itelet[*]} \
    --suppress-tags $(IFS=,; echo "${kezdolap_nelkul[*]}") *.changes" >"$tmp/lintian.sh"
# shellcheck disable=SC2016 # $1 is the root, for mmdebstrap's hooks
naplozva mmdebstrap.log env TMPDIR="$kozos_tmp" mmdebstrap --variant=apt --include=lintian \
    --aptopt='APT::Install-Recommends "false"' \
    --customize-hook='mkdir "$1/csomag"' \
    --customize-hook="copy-in ${fajlok[*]} $tmp/lintian.sh /csomag" \
    --customize-hook='chroot "$1" sh /csomag/lintian.sh >"$1/csomag/lintian.txt" 2>&1 ||
        echo "lintian failed: status $?" >>"$1/csomag/lintian.txt"' \
    --customize-hook="copy-out /csomag/lintian.txt $tmp" \
    trixie /dev/null
cat "$tmp/lintian.txt"
if grep -q '^lintian failed: status' "$tmp/lintian.txt"; then
    exit 1
fi
echo "Debian 13's lintian: no tags but ${kezdolap_nelkul[*]}"
