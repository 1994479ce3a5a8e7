#!/usr/bin/env bash
# Proves: reprotest: every package built twice with every variation, and as this run built it
# Tools: reprotest sudo diffoscope disorderfs faketime dpkg-buildpackage x86_64-w64-mingw32-g++-posix git emcc cmake aarch64-linux-gnu-g++ arm-linux-gnueabihf-g++ arm-linux-gnueabi-g++
# Packages: reprotest sudo diffoscope-minimal disorderfs faketime dpkg-dev debhelper ninja-build git cmake libgtest-dev strace g++-mingw-w64-x86-64-posix emscripten strip-nondeterminism groff-base po4a python3-markdown esbuild librsvg2-bin pandoc tzdata g++-aarch64-linux-gnu g++-arm-linux-gnueabihf g++-arm-linux-gnueabi
# After: kiadas
# Job: packages
# Container: --privileged --shm-size=2g
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadasi_adatok.sh
. "$(dirname "$0")/kozos/kiadasi_adatok.sh"

# Each package built twice by Debian's reprotest from a fresh clone, the second time varied in
# every way that it knows but one that cannot run here; its first build is then compared with
# this run's package.
echo "varied: build path, file ordering (disorderfs), home, locales, exec path, time"
echo "(faketime), time zone, umask, number of CPUs, environment, host and domain name,"
echo "kernel version and address space layout"
elvart_kihagyas eset.zart_bemenet "reprotest's time variation preloads libfaketime, which opens a \
file as every process starts, so no process started with standard input closed finds it closed"
# The user variation runs the build through 'sudo -h localhost'. Fresh Debian 12 and 13 roots
# take it; some machines' sudo refuses it ("a remote host may only be specified when listing
# privileges"), and there the variation cannot run: the skip says sudo's answer.
felhasznalo=(--vary=-user_group)
if ! sudo_valasz=$(sudo -h localhost true 2>&1); then
    kihagy "reprotest's user_group variation" "'sudo -h localhost true' fails here: \
$(echo "$sudo_valasz" | tail -n 1); the tmpfs builds run as another user instead" ci
else
    id lapertek-epito >/dev/null 2>&1 || useradd --system --user-group lapertek-epito
    felhasznalo=('--variations=user_group.available+=lapertek-epito:lapertek-epito')
    echo "varied: the user and group too, as lapertek-epito"
fi
# The builds lie where another user can reach them, as reprotest's temporary directory is: the
# user variation builds as lapertek-epito, who must enter the tree and write to the system's
# temporary directory, and cannot enter this check's own.
epitesek=$(mktemp -d "$kozos_tmp/lapertek-reprotest.XXXXXX")
chmod 0755 "$epitesek"
visszavonasok+=("rm -rf '$epitesek'")
# The .deb as the release command builds it, from the source archive, with a snapshot's version
# where the work is unreleased, its outputs inside the tree: beside it, the first build's files
# would be another user's.
deb_epites="cmake -P cmake/parancs/forras_archivum.cmake && sh cmake/parancs/debian_csomag.sh ki -b"
for sor in "deb|$deb_epites|ki/*.deb" \
    "zip|cmake --workflow --preset windows-zip|build/windows-zip/*.zip" \
    "linux|cmake --workflow --preset linux|build/linux/*.tar.gz" \
    "linux-aarch64|cmake --workflow --preset linux-aarch64|build/linux-aarch64/*.tar.gz" \
    "linux-armhf|cmake --workflow --preset linux-armhf|build/linux-armhf/*.tar.gz" \
    "linux-armel|cmake --workflow --preset linux-armel|build/linux-armel/*.tar.gz" \
    "web|cmake --workflow --preset web|build/web/*.zip" \
    "forras|cmake -P cmake/parancs/forras_archivum.cmake|build/forras/*.tar.gz"; do
    IFS='|' read -r mi parancs minta <<<"$sor"
    lepes "reprotest: $mi"
    hol=$epitesek/$mi
    mkdir -p "$hol"
    git clone -q . "$hol/lapertek"
    naplozva "$mi.log" ahol "$hol" env TMPDIR="$kozos_tmp" reprotest "${felhasznalo[@]}" \
        --min-cpus=2 --store-dir "$hol/ki" -s lapertek "$parancs" "$minta"
    sed -n '/^Reproduction successful/,$p' "$naplok/$mi.log"
    osszevetve=0
    while read -r csomag; do
        [ -e "build/kiadas/$(basename "$csomag")" ] || continue
        cmp "build/kiadas/$(basename "$csomag")" "$csomag"
        echo "reprotest built the same bytes as this run: $(basename "$csomag")"
        osszevetve=$((osszevetve + 1))
    done < <(find "$hol/ki/control" -type f \( -name '*.deb' -o -name '*.zip' -o -name '*.tar.gz' \))
    if [ "$osszevetve" = 0 ]; then
        echo "reprotest kept none of this run's packages: $(find "$hol/ki/control" -type f)"
        exit 1
    fi
done
