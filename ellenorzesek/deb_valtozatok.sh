#!/usr/bin/env bash
# Proves: deb versions: a binNMU, a derivative's revision and a repack build; the source under any downstream name is taken, other releases refused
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

# The packaging's guard, alone, for each kind of version, as debian/changelog would give it: the
# source's own version, under any name that a downstream gives it (a repack's suffix, an epoch,
# a backport's or a derivative's revision, a snapshot of its own naming), is taken, and from an
# UNRELEASED entry of unreleased work the coming release's too; another release's is refused.
lepes "debian/rules: the versions that it takes and refuses"
kiadott=0 pillanat=0
if [ "$csomag_verzio" = "$verzio" ]; then pillanat=2; else kiadott=2; fi
elozo=$(sed -n 's/^## \([^ ]*\) ([0-9-]*)$/\1/p' CHANGELOG.md | grep -vxF "$verzio" | head -n 1)
git clone -q . "$tmp/or"
for sor in "$verzio-0lapertek1|UNRELEASED|0" "$verzio+ds-1|UNRELEASED|0" \
    "$verzio+dfsg1-1|UNRELEASED|0" "$verzio+repack.2-1|UNRELEASED|0" \
    "$csomag_verzio-1|unstable|0" "$csomag_verzio+ds-1|unstable|0" \
    "1:$csomag_verzio-1~bpo12+1|bookworm-backports|0" "$csomag_verzio-0ubuntu1|noble|0" \
    "$elozo+git20270103+ds-1|unstable|$pillanat" "$verzio~git20270103.3be557d-1|unstable|$pillanat" \
    "2:$elozo+git20270103.1.3be557d-0ubuntu1~22.04|jammy|$pillanat" \
    "$verzio-1|unstable|$kiadott" "$elozo-1|unstable|2" "$elozo+ds-1|UNRELEASED|2" \
    "$verzio.1-1|UNRELEASED|2" "$verzio+git-1|UNRELEASED|2" "1.$verzio-1|UNRELEASED|2" \
    "${verzio}ds-1|UNRELEASED|2" "$verzio+ds+ds-1|UNRELEASED|2"; do
    IFS='|' read -r valtozat terjesztes elvart <<<"$sor"
    allapot=0
    ahol "$tmp/or" make -s -f debian/rules execute_after_dh_auto_configure \
        DEB_VERSION="$valtozat" DEB_DISTRIBUTION="$terjesztes" >"$naplok/or.log" 2>&1 ||
        allapot=$?
    if [ "$allapot" != "$elvart" ]; then
        echo "$valtozat in $terjesztes: status $allapot, not $elvart:"
        cat "$naplok/or.log"
        exit 1
    fi
    echo "$valtozat in $terjesztes: status $allapot$(sed -n 's/^/: /p' "$naplok/or.log")"
done
