#!/usr/bin/env bash
# Proves: deb for arm64: dpkg-buildpackage -a arm64 -Pnocheck
# Tools: dpkg-buildpackage dh git readelf cmake
# Packages: dpkg-dev debhelper ninja-build git cmake po4a crossbuild-essential-arm64 libc6:arm64 libstdc++6:arm64
# Job: packages
# Container: --privileged --shm-size=2g
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadasi_adatok.sh
. "$(dirname "$0")/kozos/kiadasi_adatok.sh"

if ! dpkg-query -W -f='${Status}\n' crossbuild-essential-arm64 libc6:arm64 libstdc++6:arm64 \
    2>/dev/null | grep -c 'ok installed' | grep -qx 3; then
    kihagy_mind "no crossbuild-essential-arm64 with arm64's libc6 and libstdc++6"
fi
deb_klonbol "$tmp/arm64" dpkg-buildpackage -a arm64 -Pnocheck -us -uc -b
# Built from the clone, by debian/changelog's own version.
deb=$tmp/arm64/lapertek_${deb_verzio#*:}_arm64.deb
dpkg-deb -x "$deb" "$tmp/arm64/ki"
if [ "$(dpkg-deb -f "$deb" Architecture)" != arm64 ] ||
    ! readelf -h "$tmp/arm64/ki/usr/games/lapertek" | grep -E 'Machine: +AArch64'; then
    echo "not an arm64 package around an AArch64 program: $(dpkg-deb -f "$deb" Architecture)"
    exit 1
fi
echo "Architecture: arm64, around an AArch64 program"
