#!/usr/bin/env bash
# Proves: deb versions: a binNMU, a derivative's revision and a repack build; other upstreams are refused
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
    "-v|Built for a derivative.|${deb_verzio%-*}-1ubuntu1" \
    "-v|Repacked.|${deb_verzio%-*}+ds-1"; do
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

# The packaging's guard of the upstream version, alone, for each kind of version: a repack's
# suffix is not upstream's; the source's own version is taken, and from an UNRELEASED entry of
# unreleased work the coming release's too; any other version is refused.
lepes "debian/rules: the upstream versions that it takes and refuses"
kiadott=0
[ "$csomag_verzio" = "$verzio" ] || kiadott=2
git clone -q . "$tmp/or"
for sor in "$verzio|UNRELEASED|0" "$verzio+ds|UNRELEASED|0" "$verzio+dfsg1|UNRELEASED|0" \
    "$verzio+repack.2|UNRELEASED|0" "$csomag_verzio|unstable|0" "$csomag_verzio+ds|unstable|0" \
    "$verzio|unstable|$kiadott" "$verzio.1|UNRELEASED|2" "$verzio+git|UNRELEASED|2" \
    "1.$verzio|UNRELEASED|2" "${verzio}ds|UNRELEASED|2" "$verzio+ds+ds|UNRELEASED|2"; do
    IFS='|' read -r felso terjesztes elvart <<<"$sor"
    allapot=0
    ahol "$tmp/or" make -s -f debian/rules execute_after_dh_auto_configure \
        DEB_VERSION_UPSTREAM="$felso" DEB_DISTRIBUTION="$terjesztes" >"$naplok/or.log" 2>&1 ||
        allapot=$?
    if [ "$allapot" != "$elvart" ]; then
        echo "upstream $felso in $terjesztes: status $allapot, not $elvart:"
        cat "$naplok/or.log"
        exit 1
    fi
    echo "upstream $felso in $terjesztes: status $allapot$(sed -n 's/^/: /p' "$naplok/or.log")"
done
