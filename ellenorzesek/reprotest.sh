#!/usr/bin/env bash
# Proves: reprotest: every package built again with every variation, the same bytes as this run's release set
# Tools: reprotest sudo diffoscope disorderfs faketime dpkg-buildpackage x86_64-w64-mingw32-g++-posix git emcc cmake aarch64-linux-gnu-g++ arm-linux-gnueabihf-g++ arm-linux-gnueabi-g++
# Packages: reprotest sudo diffoscope-minimal disorderfs faketime dpkg-dev debhelper ninja-build git cmake libgtest-dev strace g++-mingw-w64-x86-64-posix emscripten strip-nondeterminism groff-base po4a python3-markdown esbuild librsvg2-bin pandoc tzdata g++-aarch64-linux-gnu g++-arm-linux-gnueabihf g++-arm-linux-gnueabi
# After: kiadas
# Job: packages
# Container: --privileged --shm-size=2g
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadasi_adatok.sh
. "$(dirname "$0")/kozos/kiadasi_adatok.sh"

# Each package built once by Debian's reprotest from a fresh clone, varied in every way that it
# knows but one that cannot run here, and compared with this run's package as its control build.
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
# Each package's control build is the one that this run's release set holds, laid out as reprotest
# lays out a build's artifacts: reprotest builds it once, varied, and compares the two. The
# packages are built at once, each in a clone of its own, with a log of its own.
v=$csomag_verzio
reprotest_egy() {
    local mi=$1 parancs=$2 minta=$3 hol=$epitesek/$1 fajl
    mkdir -p "$hol/kontroll/source-root/$(dirname "$minta")"
    for fajl in build/kiadas/$(basename "$minta"); do
        [ -e "$fajl" ] || { echo "$mi: the set holds no $(basename "$minta")"; return 1; }
        cp "$fajl" "$hol/kontroll/source-root/$(dirname "$minta")/"
        echo "$mi: the control build is this run's $(basename "$fajl")"
    done
    git clone -q . "$hol/lapertek"
    naplozva "$mi.log" ahol "$hol" env TMPDIR="$kozos_tmp" reprotest "${felhasznalo[@]}" \
        --min-cpus=2 --control-build "$hol/kontroll" --store-dir "$hol/ki" -s lapertek \
        "$parancs" "$minta"
    grep -q '^Reproduction successful' "$naplok/$mi.log" || {
        echo "$mi: reprotest said no 'Reproduction successful'"
        return 1
    }
    sed -n '/^Reproduction successful/,$p' "$naplok/$mi.log" | sed "s/^/$mi: /"
}
tabla=("deb|$deb_epites|ki/*.deb"
    "zip|cmake --workflow --preset windows-zip|build/windows-zip/lapertek-$v-win64.zip"
    "web|cmake --workflow --preset web|build/web/lapertek-$v-web.zip"
    "forras|cmake -P cmake/parancs/forras_archivum.cmake|build/forras/lapertek-$v.tar.gz")
for gep in x86_64:linux aarch64:linux-aarch64 armhf:linux-armhf armel:linux-armel; do
    preset=${gep#*:}
    tabla+=("$preset|cmake --workflow --preset $preset|build/$preset/lapertek-$v-linux-${gep%%:*}.tar.gz")
done
pidek=()
for sor in "${tabla[@]}"; do
    IFS='|' read -r mi parancs minta <<<"$sor"
    (reprotest_egy "$mi" "$parancs" "$minta" >"$naplok/$mi.eredmeny" 2>&1) &
    pidek+=("$!:$mi")
done
sikertelen=()
for sor in "${pidek[@]}"; do
    wait "${sor%%:*}" || sikertelen+=("${sor#*:}")
    lepes "reprotest: ${sor#*:}"
    cat "$naplok/${sor#*:}.eredmeny"
done
if [ ${#sikertelen[@]} != 0 ]; then
    echo "not reproduced as this run built it: ${sikertelen[*]}"
    exit 1
fi
echo "every package reproduced, varied, as this run's release set holds it"
