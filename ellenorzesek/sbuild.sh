#!/usr/bin/env bash
# Proves: sbuild: the source package in a clean chroot of this machine's release, the same .deb
# Tools: sbuild mmdebstrap unshare newuidmap ip git cmake
# Packages: sbuild mmdebstrap uidmap iproute2 git cmake
# After: deb
# Job: packages
# Container: --privileged --shm-size=2g
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadasi_adatok.sh
. "$(dirname "$0")/kozos/kiadasi_adatok.sh"
# shellcheck source=ellenorzesek/kozos/debian.sh
. "$(dirname "$0")/kozos/debian.sh"

alarendelt
epito_gyoker
alap=$(basename "$deb_alap")
# Its build log stays beside this check's log.
naplozva sbuild.txt ahol "$naplok" env TMPDIR="$kozos_tmp" \
    sbuild --chroot-mode=unshare --chroot="$epito_gyoker_tar" --dist="$debian_kodnev" --arch="$arch" \
    --no-run-lintian --no-run-piuparts --no-run-autopkgtest --no-apt-upgrade \
    --no-apt-distupgrade "$deb_alap.dsc"
grep -E '^(Status|Build-Space):|tests passed' "$naplok/${alap}_$arch.build"
cmp "${deb_alap}_$arch.deb" "$naplok/${alap}_$arch.deb"
echo "sbuild, with nothing but the Build-Depends, made the same .deb: ${alap}_$arch.deb"
