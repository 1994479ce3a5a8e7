#!/usr/bin/env bash
# Proves: deb versions: a binNMU and a derivative's revision build
# Tools: dpkg-buildpackage dh dch git cmake
# Packages: dpkg-dev debhelper ninja-build devscripts git cmake po4a
# Job: packages
# Container: --privileged --shm-size=2g
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadasi_adatok.sh
. "$(dirname "$0")/kozos/kiadasi_adatok.sh"

# Each changes only debian/changelog, as dch writes it.
for valtozat in "--bin-nmu|Rebuild against the current toolchain.|${deb_verzio#*:}+b1" \
    "-v|Built for a derivative.|${deb_verzio%-*}-1ubuntu1"; do
    IFS='|' read -r kapcsolo uzenet uj_verzio <<<"$valtozat"
    if [ "$kapcsolo" = -v ]; then
        set -- -v "$uj_verzio"
    else
        set -- "$kapcsolo"
    fi
    deb_klonbol "$tmp/$uj_verzio" env DEBFULLNAME="lapertek maintainers" \
        DEBEMAIL=lapertek@example.invalid sh -c 'dch "$@" </dev/null &&
            DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc -b' sh "$@" "$uzenet"
    vannak "$tmp/$uj_verzio" "lapertek_${uj_verzio}_$arch.deb"
done
