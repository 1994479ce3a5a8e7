#!/bin/sh
# Rebuilds every package of an unpacked lapertek release set from its source archive, in a fresh
# root of the Debian release that the set's records name, and compares each with SHA256SUMS.
# usage, as root or as a user with subordinate IDs (mmdebstrap's unshare mode), with mmdebstrap:
#   sh ujraepit.sh [--key KEY] [DIR]
# DIR is the release set, by default the directory of this script. With KEY, the maintainers'
# published key (armoured or not), SHA256SUMS.asc must be a good signature of SHA256SUMS by it,
# which sqv or else gpgv checks, before anything else; without KEY, it says that the signature is
# not checked. The .deb is built from the
# Debian source package (.dsc, .debian.tar.xz and the .orig.tar.gz), the Linux archives, the
# Windows zip and the web zip from the source archive by their presets. Each root's versions of
# the packages whose files reach the outputs are compared with the records: the .buildinfo for
# the .deb, and PACKAGE.toolchain for the others. Exits 0 when every package came out the same
# bytes, naming any toolchain package whose version differed as a note; 1 when a package came
# out different, naming the differing toolchain packages as the likely cause; and 2 when the set
# is not whole or no root could be set up.
set -eu

if [ "${1:-}" = --belul ]; then
    # In the root: the set is in /kiadas, the results go to /kiadas/ki.
    set -x
    cd /kiadas
    unset SOURCE_DATE_EPOCH
    export LC_ALL=C.UTF-8 HOME=/root
    mkdir -p ki /epit
    # What this root has of each record's packages, named where it differs.
    eszkozlanc='(g\+\+|gcc|cpp)(-[0-9]+)?|binutils(-[a-z0-9-]+)?|libc6-dev|libstdc\+\+-[0-9]+-dev'
    eszkozlanc="$eszkozlanc|libgcc-[0-9]+-dev|cmake|cmake-data|groff-base|po4a|gettext|debhelper"
    eszkozlanc="$eszkozlanc|libdebhelper-perl|dh-strip-nondeterminism|dwz|dpkg-dev|libdpkg-perl"
    eszkozlanc="$eszkozlanc|strip-nondeterminism|libfile-stripnondeterminism-perl"
    for rekord in *.toolchain *.buildinfo; do
        case $rekord in
        *.toolchain) grep -v '^#' "$rekord" ;;
        *.buildinfo)
            # Of everything installed, the packages whose files reach the .deb: the compiler,
            # binutils, the C and C++ runtimes' headers and archives, CMake, the manual's tools
            # and debhelper's.
            sed -n '/^Installed-Build-Depends:/,/^[^ ]/{/^ /p}' "$rekord" |
                sed 's/^ *\([^ ]*\) (= \([^)]*\)).*/\1=\2/' |
                grep -E "^($eszkozlanc)(:[a-z0-9]+)?=" || true
            ;;
        esac | while IFS='=' read -r csomag verzio; do
            itt=$(dpkg-query -W -f='${db:Status-Abbrev}${Version}' "$csomag" 2>/dev/null || true)
            # A package that the record marks as not Debian's is had here as Debian has it.
            idegen=''
            if grep -qxF "# not Debian's: $csomag" "$rekord"; then
                idegen=" (the record's is not Debian's: Debian's was used)"
            fi
            case $itt in
            "ii $verzio") ;;
            ii\ *) echo "$csomag: recorded $verzio, here ${itt#ii }$idegen" ;;
            *) echo "$csomag: recorded $verzio, here not installed" ;;
            esac
        done >"ki/$rekord.elteres"
    done
    v=$2
    cp lapertek_*.dsc lapertek_*.debian.tar.xz /epit/
    # A signed set's .dsc lists the source archive's signature.
    ! [ -f "lapertek_$v.orig.tar.gz.asc" ] || cp "lapertek_$v.orig.tar.gz.asc" /epit/
    cp "lapertek-$v.tar.gz" "/epit/lapertek_$v.orig.tar.gz"
    (cd /epit && dpkg-source -x lapertek_*.dsc deb && cd deb && dpkg-buildpackage -us -uc -b)
    cp /epit/lapertek_*.deb /epit/lapertek-dbgsym_*.deb ki/
    tar -xzf "lapertek-$v.tar.gz" -C /epit
    cd "/epit/lapertek-$v"
    for preset in linux linux-aarch64 linux-armhf linux-armel windows-zip; do
        cmake --workflow --preset "$preset"
    done
    cmake --preset web && cmake --build --preset web && cpack --preset web
    cp build/linux*/lapertek-*.tar.gz build/windows-zip/lapertek-*.zip build/web/lapertek-*.zip \
        /kiadas/ki/
    exit 0
fi

hiba() {
    echo "ujraepit: $*" >&2
    exit 2
}
sajat=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
kulcs=''
if [ "${1:-}" = --key ]; then
    [ -f "${2:-}" ] || hiba "--key names no file: ${2:-}"
    kulcs=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
    shift 2
fi
hol=$(cd "${1:-$(dirname "$0")}" && pwd) || hiba "no release set at ${1:-}"
cd "$hol"
[ -f SHA256SUMS ] || hiba "$hol holds no SHA256SUMS"
# Where the sums come from: the maintainers' signature, checked where their key is given.
if [ -z "$kulcs" ]; then
    if [ -f SHA256SUMS.asc ]; then
        echo "ujraepit: SHA256SUMS.asc is NOT checked: no key was given (--key KEY, the" \
            "maintainers' published key); the sums below say that the set is whole, not whose it is"
    else
        echo "ujraepit: this set is unsigned (no SHA256SUMS.asc): the sums below say that it is" \
            "whole, not whose it is"
    fi
elif [ ! -f SHA256SUMS.asc ]; then
    hiba "a key was given, and this set is unsigned: it holds no SHA256SUMS.asc to check"
elif command -v sqv >/dev/null; then
    sqv --keyring "$kulcs" SHA256SUMS.asc SHA256SUMS >/dev/null ||
        hiba "SHA256SUMS.asc is no good signature of SHA256SUMS by the key in $kulcs (sqv)"
    echo "ujraepit: SHA256SUMS.asc: a good signature by the key in $kulcs (sqv)"
elif command -v gpgv >/dev/null; then
    gpgv --keyring "$kulcs" SHA256SUMS.asc SHA256SUMS 2>/dev/null ||
        hiba "SHA256SUMS.asc is no good signature of SHA256SUMS by the key in $kulcs (gpgv," \
            "which takes the key unarmoured: gpg --dearmor)"
    echo "ujraepit: SHA256SUMS.asc: a good signature by the key in $kulcs (gpgv)"
else
    hiba "cannot check SHA256SUMS.asc: neither sqv nor gpgv is installed"
fi
# The set is whole: each file that SHA256SUMS names is here with its sum, and the files that a
# rebuild needs are named.
if ! sha256sum --quiet -c SHA256SUMS; then
    hiba "the release set in $hol is not whole or not as SHA256SUMS says (above)"
fi
nevek=$(awk '{ print $2 }' SHA256SUMS)
# A release's version, or a snapshot's, named after the release before it and its commit.
forras=$(echo "$nevek" |
    grep -E '^lapertek-[0-9]+\.[0-9]+\.[0-9]+(\+git[0-9]{8}\.[0-9]{6}\.[0-9a-f]{7}|\+unreleased)?\.tar\.gz$' ||
    true)
[ -n "$forras" ] || hiba "SHA256SUMS names no source archive lapertek-VERSION.tar.gz"
v=${forras#lapertek-}
v=${v%.tar.gz}
for minta in "lapertek_$v-*.dsc" "lapertek_$v-*.debian.tar.xz" \
    "lapertek_$v-*_*.deb" "lapertek-$v-linux-x86_64.tar.gz" "lapertek-$v-linux-x86_64.toolchain" \
    "lapertek-$v-linux-aarch64.tar.gz" "lapertek-$v-linux-armhf.tar.gz" \
    "lapertek-$v-linux-armel.tar.gz" \
    "lapertek-$v-win64.zip" "lapertek-$v-win64.toolchain" "lapertek-$v-web.zip" \
    "lapertek-$v-web.toolchain"; do
    # shellcheck disable=SC2254 # the pattern is meant
    talalat=$(echo "$nevek" | while read -r nev; do case $nev in $minta) echo "$nev" ;; esac; done)
    [ -n "$talalat" ] || hiba "the release set lacks $minta (SHA256SUMS names none)"
done

# The .buildinfo, a record of the build that made the set, lies beside it, outside SHA256SUMS.
buildinfo=$(find . -maxdepth 1 -name "lapertek_$v-*_*.buildinfo" | sed 's|^\./||')
if [ -z "$buildinfo" ] || [ "$(echo "$buildinfo" | wc -l)" != 1 ]; then
    hiba "the release set lacks its one lapertek_$v-*_*.buildinfo"
fi

# The Debian release and architecture that the records name, one for all.
kodnev=$(sed -n 's/^# release: //p' ./*.toolchain | sort -u)
architektura=$(sed -n 's/^# architecture: //p' ./*.toolchain | sort -u)
if [ "$(echo "$kodnev" | wc -l)" != 1 ] || [ -z "$kodnev" ]; then
    hiba "the records do not name one Debian release: $kodnev"
fi
[ "$architektura" = "$(dpkg --print-architecture)" ] ||
    hiba "the records are for $architektura, this machine is $(dpkg --print-architecture)"
csomagok=$(grep -hv '^#' ./*.toolchain | cut -d= -f1 | sort -u | tr '\n' ',')

# A set of work towards a version is no release of it.
fejezet=$(tar -xzOf "$forras" "lapertek-$v/CHANGELOG.md" | grep -m 1 '^## ' || true)
case $fejezet in
*"(unreleased)") echo "ujraepit: warning: this set, $v, is a snapshot of unreleased work" \
    "(its CHANGELOG.md: \"$fejezet\"), not a release" >&2 ;;
esac

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
naplo=$(mktemp "${TMPDIR:-/tmp}/ujraepit.XXXXXX")
mkdir "$tmp/kiadas" "$tmp/ki"
for nev in $nevek $buildinfo; do cp "$nev" "$tmp/kiadas/"; done
cp "$sajat" "$tmp/kiadas/ujraepit.sh"
echo "rebuilding lapertek $v in a fresh root of Debian $kodnev ($architektura); its log," \
    "$naplo, is kept on a failure"
# shellcheck disable=SC2016 # each hook's $1 is the root, given by mmdebstrap
if ! mmdebstrap --variant=buildd --aptopt='APT::Install-Recommends "false"' \
    --include="${csomagok%,}" \
    --customize-hook='mkdir "$1/kiadas"' \
    --customize-hook="sync-in $tmp/kiadas /kiadas" \
    --customize-hook='chroot "$1" sh -c "apt-get build-dep -y /kiadas/lapertek_*.dsc"' \
    --customize-hook="chroot \"\$1\" sh /kiadas/ujraepit.sh --belul $v" \
    --customize-hook="sync-out /kiadas/ki $tmp/ki" \
    "$kodnev" /dev/null >"$naplo" 2>&1; then
    tail -n 40 "$naplo" >&2
    hiba "no root of Debian $kodnev could be set up, or a build in it failed (above)"
fi

# Each rebuilt package against SHA256SUMS; a toolchain package whose version differed from the
# record is a note where the bytes came out the same, and the likely cause where they did not.
statusz=0
for nev in $nevek; do
    case $nev in
    *.deb) rekord=$buildinfo ;;
    *.zip | *-linux-*.tar.gz) rekord=${nev%.zip}; rekord=${rekord%.tar.gz}.toolchain ;;
    *) continue ;;
    esac
    if [ ! -f "$tmp/ki/$nev" ]; then
        echo "$nev: the rebuild made no such package"
        statusz=1
        continue
    fi
    elteres=$tmp/ki/$rekord.elteres
    if [ "$(sha256sum <"$tmp/ki/$nev")" = "$(grep " $nev\$" SHA256SUMS | cut -d' ' -f1)  -" ]; then
        echo "$nev: the same bytes"
        if [ -s "$elteres" ]; then
            echo "  note: its toolchain differed from what $rekord records, in these packages:"
            sed 's/^/    /' "$elteres"
        fi
    else
        statusz=1
        echo "$nev: DIFFERENT bytes"
        if [ -s "$elteres" ]; then
            echo "  likely cause: its toolchain differed from what $rekord records, in these" \
                "packages:"
            sed 's/^/    /' "$elteres"
        else
            echo "  with the toolchain that $rekord records"
        fi
    fi
done
if [ "$statusz" = 0 ]; then
    rm -f "$naplo"
else
    echo "the rebuild's log: $naplo"
fi
exit "$statusz"
