#!/usr/bin/env bash
# Proves: autopkgtest: the golden cases against the installed .deb, in a testbed
# Tools: autopkgtest mmdebstrap unshare newuidmap git cmake
# Packages: autopkgtest mmdebstrap uidmap git cmake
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
# The unshare backend bind-mounts /dev/console into the testbed, which a container started
# without a terminal lacks; root there can make it.
if [ ! -c /dev/console ]; then
    if [ "$(id -u)" != 0 ] || ! mknod -m 600 /dev/console c 5 1; then
        echo "no /dev/console, which autopkgtest's unshare backend bind-mounts into the testbed" \
            "(a container started without a terminal lacks it; give it one, or --tty)"
        exit 1
    fi
    echo "made /dev/console, which this machine lacked and autopkgtest's unshare backend needs"
fi
epito_gyoker
naplozva autopkgtest.log env TMPDIR="$kozos_tmp" autopkgtest -U "$deb_alap.dsc" \
    "${deb_alap}_$arch.deb" -- unshare --release "$debian_kodnev" --arch "$arch" \
    --tarball "$epito_gyoker_tar"
sed -n '/test golden: \[-/,/test golden: -*\]/p;/@@@@ summary/,$p' "$naplok/autopkgtest.log"
