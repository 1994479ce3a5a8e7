#!/usr/bin/env bash
# Proves: release: the one release command makes the set in a fresh clone, the checks' bytes, sbuild's .deb, lintian-silent, a snapshot's names, a second build's SHA256SUMS that a re-run publishes as nothing to do, and Debian's tools take it
# Tools: cmake dpkg git python3 curl lintian dpkg-source dpkg-buildpackage dh sha256sum sbuild mmdebstrap unshare newuidmap rpm vercmp x86_64-w64-mingw32-g++-posix emcc aarch64-linux-gnu-g++ arm-linux-gnueabihf-g++ arm-linux-gnueabi-g++
# Packages: python3 curl lintian sbuild mmdebstrap uidmap iproute2 rpm makepkg cmake dpkg dpkg-dev debhelper ninja-build git coreutils libgtest-dev strace g++-mingw-w64-x86-64-posix emscripten strip-nondeterminism groff-base po4a python3-markdown esbuild librsvg2-bin pandoc g++-aarch64-linux-gnu g++-arm-linux-gnueabihf g++-arm-linux-gnueabi
# After: deb windows linux linux_arm web forras
# Job: packages
# Container: --privileged --shm-size=2g
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadasi_adatok.sh
. "$(dirname "$0")/kozos/kiadasi_adatok.sh"
# shellcheck source=ellenorzesek/kozos/debian.sh
. "$(dirname "$0")/kozos/debian.sh"

# sbuild builds the set's .deb in a root of its own, which unshare maps this user's IDs into.
alarendelt

# The command that RELEASING.md gives, run as it gives it, in a fresh clone.
lepes "sh cmake/parancs/kiadas.sh, in a fresh clone"
# sbuild's namespace maps this user to others, which must reach its temporary files.
deb_klonbol "$tmp/kiadas" env -u LAPERTEK_SIGNING_KEY TMPDIR="$kozos_tmp" sh cmake/parancs/kiadas.sh
keszlet=$tmp/kiadas/lapertek/build/kiadas
(cd "$keszlet" && sha256sum -c SHA256SUMS)
[ "$(wc -l <"$keszlet/SHA256SUMS")" = 19 ] || { echo "expected nineteen files"; exit 1; }
grep 'is unsigned' "$naplok/kiadas.log" || { echo "the unsigned set was not said to be"; exit 1; }
if find "$keszlet" -name '*.asc' | grep -q .; then
    echo "the set made without a key holds signatures: $(find "$keszlet" -name '*.asc')"
    exit 1
fi

# The Debian packages are sbuild's: the .buildinfo records its root, as Debian's builders have
# it (merged /usr), and nothing of this machine.
buildinfo=$(cd "$keszlet" && echo lapertek_*_"$arch".buildinfo)
szennyezes=$(sed -n '/^Build-Tainted-By:/,/^[^ ]/{/^ /p}' "$keszlet/$buildinfo" |
    grep -vx ' merged-usr-via-aliased-dirs' || true)
if [ -n "$szennyezes" ] || ! grep -q '^Build-Path: /build/' "$keszlet/$buildinfo"; then
    echo "$buildinfo is not of a clean root's build: $szennyezes $(grep '^Build-Path:' \
        "$keszlet/$buildinfo")"
    exit 1
fi
echo "$buildinfo: built by sbuild in a clean root, tainted by nothing of this machine"
if grep -qF " $buildinfo" "$keszlet/SHA256SUMS"; then
    echo "SHA256SUMS names $buildinfo, whose day and path differ in every build"
    exit 1
fi
# sbuild's .changes names the distribution of debian/changelog, and lintian says nothing of it.
changes=$tmp/kiadas/lapertek/build/deb/lapertek_${deb_fajl}_$arch.changes
terjesztes=$(sed -n '1s/^lapertek ([^)]*) \([^;]*\);.*/\1/p' debian/changelog)
grep -x "Distribution: $terjesztes" "$changes"
lintian_itel "$changes"

# Named as what it is: every file, the package versions too, carries the release's version, or
# from unreleased work a snapshot's, which names its commit and sorts before the release.
lepes "the set's names"
nevek=$(awk '{ print $2 }' "$keszlet/SHA256SUMS" | grep -vx ujraepit.sh)
if echo "$nevek" | grep -vF -- "$csomag_verzio"; then
    echo "these files of the set do not carry its version, $csomag_verzio"
    exit 1
fi
for deb in "$keszlet"/*.deb; do
    case $(dpkg-deb -f "$deb" Version) in
    "$csomag_verzio"-*) ;;
    *) echo "$(basename "$deb") is version $(dpkg-deb -f "$deb" Version)"; exit 1 ;;
    esac
done
echo "every file of the set and every .deb's version carry $csomag_verzio"
if [ "$csomag_verzio" != "$verzio" ]; then
    nap=$(TZ=UTC0 git log -1 --format=%cd --date=format-local:%Y%m%d.%H%M%S)
    rovid=$(git rev-parse HEAD | cut -c 1-7)
    case $csomag_verzio in
    *"+git$nap.$rovid") ;;
    *) echo "the snapshot $csomag_verzio does not name the commit, $nap.$rovid"; exit 1 ;;
    esac
    elozo=${csomag_verzio%%+*}
    for par in "$elozo $csomag_verzio" "$csomag_verzio $verzio"; do
        read -r regebbi ujabb <<<"$par"
        dpkg --compare-versions "$regebbi" lt "$ujabb"
        [ "$(rpm --eval "%{lua: print(rpm.vercmp('$regebbi', '$ujabb'))}")" = -1 ]
        [ "$(vercmp "$regebbi" "$ujabb")" -lt 0 ]
        echo "dpkg, rpm and pacman sort $regebbi before $ujabb"
    done
fi
# A dated entry, and only one, gives the release's own names.
kiadott_klon "$tmp/datumozott"
(
    cd "$tmp/datumozott"
    [ "$(cmake -D csomag=ON -P cmake/parancs/verzio_kiiras.cmake)" = "$verzio" ]
    cmake -P cmake/parancs/forras_archivum.cmake >/dev/null
    vannak build/forras "lapertek-$verzio.tar.gz"
)
echo "with CHANGELOG.md's entry dated, the packages take the release's own name, $verzio"
# Each package the same bytes as the one that its own check built and tested.
for csomag in "$deb_hely"/*.deb "$deb_hely"/*.dsc "$deb_hely"/*.debian.tar.xz \
    "$deb_hely"/*.orig.tar.gz "build/windows/lapertek-$csomag_verzio-win64.zip" \
    build/linux*/"lapertek-$csomag_verzio-linux-"*.tar.gz "build/web/lapertek-$csomag_verzio-web.zip" \
    "build/forras/lapertek-$csomag_verzio.tar.gz"; do
    cmp "$csomag" "$keszlet/$(basename "$csomag")"
    echo "the release command made the bytes that its check tested: $(basename "$csomag")"
done
# The same set gathered from the checks' own builds of this commit: a second build, whose
# .buildinfo records another day and path, gives the same SHA256SUMS.
lepes "a second build's SHA256SUMS, and publishing it again"
naplozva osszegek.log cmake -D DEB_KONYVTAR="$deb_hely" -D ZIP_KONYVTAR=build/windows \
    -P cmake/parancs/osszegek.cmake
cmp build/kiadas/SHA256SUMS "$keszlet/SHA256SUMS"
if cmp -s build/kiadas/"$buildinfo" "$keszlet/$buildinfo"; then
    echo "the second build's $buildinfo is the first's: no second build"
    exit 1
fi
echo "two builds, two .buildinfo files, one SHA256SUMS"
# The first build published, on a stand-in for GitHub's releases API; the second, published
# again, finds nothing to do.
python3 tests/github/kiadasok.py titok >"$tmp/port" &
visszavonasok+=("kill $!")
for _ in $(seq 50); do [ -s "$tmp/port" ] && break; sleep 0.1; done
port=$(cat "$tmp/port")
export GITHUB_API_URL=http://127.0.0.1:$port GITHUB_REPOSITORY=lapertek/lapertek GH_TOKEN=titok
naplozva kozzetetel.log bash .ci/kiadas_csatolas.sh "$keszlet" "v$csomag_verzio"
bash .ci/kiadas_csatolas.sh build/kiadas "v$csomag_verzio" | tee "$naplok/ujra.log"
grep -q 'nothing to do' "$naplok/ujra.log"
rm -rf build/kiadas
cp -r "$keszlet" build/kiadas

# The set taken with Debian's tools, in a directory that holds only the set.
lepes "the set, with Debian's tools"
cp -r "$keszlet" "$tmp/keszlet"
# In a subshell, so that the check ends where it began.
(
    cd "$tmp/keszlet"
    dsc=$(egyetlen 'lapertek_*.dsc')
    buildinfo=$(egyetlen 'lapertek_*.buildinfo')
    # Every file that the .buildinfo names is in the set.
    sed -n '/^Checksums-Sha256:/,/^[^ ]/s/^ [0-9a-f]\{64\} [0-9]* \(.*\)$/\1/p' "$buildinfo" |
        while read -r fajl; do
            [ -f "$fajl" ] || { echo "$buildinfo names $fajl, which the set does not hold"; exit 1; }
            echo "$buildinfo names $fajl: in the set"
        done
    # Unpacked twice: once to build, once to pack again as it was unpacked.
    naplozva dpkg-source-x.log dpkg-source -x "$dsc" forras
    naplozva dpkg-source-x2.log dpkg-source -x "$dsc" tiszta
    echo "dpkg-source -x $dsc: unpacked"
    # dpkg-buildpackage there makes the set's packages, byte for byte.
    naplozva dpkg-buildpackage.log ahol forras dpkg-buildpackage -us -uc
    for csomag in lapertek_*.deb lapertek-dbgsym_*.deb lapertek_*.debian.tar.xz lapertek_*.dsc; do
        cmp "$csomag" "$keszlet/$csomag"
        echo "rebuilt from the unpacked source package, the same bytes: $csomag"
    done
    # dpkg-source -b of the unpacked source makes the set's .debian.tar.xz again.
    rm lapertek_*.debian.tar.xz lapertek_*.dsc
    naplozva dpkg-source-b.log dpkg-source -b tiszta
    for csomag in lapertek_*.debian.tar.xz lapertek_*.dsc; do
        cmp "$csomag" "$keszlet/$csomag"
        echo "dpkg-source -b of the unpacked source, the same bytes: $csomag"
    done
)
