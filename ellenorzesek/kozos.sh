# What the checks of this directory share; each sources it first. A check runs alone, as
# `bash ellenorzesek/NAME.sh`, or from .ci/run, which passes KIHAGYASOK, the file that lists the
# parts of checks that were skipped, and KOZOS_TMP, the system's temporary directory.
# shellcheck shell=bash disable=SC2034 # variables for the checks that source this
set -euo pipefail
cd "$(dirname "$0")/.."
# Messages in English, so that the checks of logs find what they look for.
export LC_ALL=C
unset LANGUAGE

nev=$(basename "$0" .sh)
leiras=$(sed -n 's/^# Proves: //p' "$0")
# The system's temporary directory is for the tools whose namespaces map the user to others,
# which must reach their files there; every other tool's temporary files, wine's and lintian's
# among them, go with the check's own directory. Logs worth a second look go under build/ci/NAME.
kozos_tmp=${KOZOS_TMP:-${TMPDIR:-/tmp}}
tmp=$(mktemp -d)
export TMPDIR=$tmp
naplok=$PWD/build/ci/$nev
rm -rf "$naplok"
mkdir -p "$naplok"
# Clean-ups that the check registers, run however it ends.
visszavonasok=()
visszavon() {
    local parancs
    for parancs in "${visszavonasok[@]}"; do
        eval "$parancs" || echo "clean-up failed: $parancs"
    done
    rm -rf "$tmp"
}
trap visszavon EXIT

lepes() { printf '\n== %s\n' "$*"; }

# Skips a part of the check, named $1, for reason $2, and goes on; with CI set, only where $3
# says that CI cannot run it either, and otherwise fails the check.
kihagy() {
    echo "skipped: $2"
    if [ -n "${CI:-}" ] && [ -z "${3:-}" ]; then
        echo "CI is set, and CI must run every check"
        exit 1
    fi
    printf '%s: %s\n' "$1" "$2" >>"${KIHAGYASOK:-/dev/null}"
}
# Skips the rest of the check, for reason $1, as kihagy does.
kihagy_mind() {
    kihagy "$leiras" "$1" "${2:-}"
    exit 77
}

# Runs the command after $1 with its output in log $naplok/$1; where it fails, prints the end of
# the log and where the whole is.
naplozva() {
    local naplo=$naplok/$1
    shift
    "$@" >"$naplo" 2>&1 || {
        tail -n 60 "$naplo"
        echo "failed: $*; its whole log: ${naplo#"$PWD"/}"
        exit 1
    }
}

# Runs the command after DIR in DIR: ahol DIR COMMAND...
ahol() {
    local hol=$1
    shift
    (cd "$hol" && "$@")
}

# Fails unless every FILE is under DIR: vannak DIR FILE...
vannak() {
    local hol=$1 fajl
    shift
    for fajl in "$@"; do
        test -f "$hol/$fajl" || { echo "missing from $hol: $fajl"; exit 1; }
        echo "present: $fajl"
    done
}

# Runs the golden cases $3 (separated by blanks), for system $2, against the command after them,
# which $1 names.
valaszol() {
    local mi=$1 rendszer=$2 esetek=$3 eset
    shift 3
    for eset in $esetek; do
        sh tests/futtat.sh tests/esetek "$eset" "$rendszer" "$@"
        echo "$mi: case $eset answered as expected"
    done
}

# The only file of pattern $1, or a failure that names every match.
egyetlen() {
    local talalatok
    mapfile -t talalatok < <(compgen -G "$1" || true)
    if [ ${#talalatok[@]} != 1 ]; then
        echo "expected one $1, found ${#talalatok[@]}: ${talalatok[*]}" >&2
        return 1
    fi
    echo "${talalatok[0]}"
}

# Fails unless every entry of archive $1 has owner $2 (any if empty), time $3 in seconds since
# 1970 (any if empty), mode 0755 for a directory and for the program $4 (none if empty), and
# 0644 for every other file: as bsdtar's mtree listing of the archive gives them.
bejegyzesek_rendben() {
    bsdtar -cf - --format=mtree --options='!all,type,mode,uid,gid,time' "@$1" >"$tmp/mtree"
    awk -v tulaj="$2" -v ido="$3" -v program="$4" '
        /^#/ { next }
        {
            delete m
            for (i = 2; i <= NF; i++) m[substr($i, 1, index($i, "=") - 1)] = substr($i, index($i, "=") + 1)
            vart = "644"
            if (m["type"] == "dir" ||
                (program != "" && substr($1, length($1) - length(program) + 1) == program))
                vart = "755"
            if (m["mode"] != vart || (tulaj != "" && m["uid"] "/" m["gid"] != tulaj) ||
                (ido != "" && m["time"] + 0 != ido)) {
                print "wrong: " $0 " (expected mode " vart ", owner " tulaj ", time " ido ")"
                hiba = 1
            }
            n++
        }
        END { if (n == 0) { print "no entries"; hiba = 1 } exit hiba }' "$tmp/mtree"
    echo "modes, owners and times right: $1 ($(grep -vc '^#' "$tmp/mtree") entries)"
}

# Fails unless the notices $1 hold every text after it.
kozlemenyek_rendben() {
    local kozlemenyek=$1 szoveg
    shift
    for szoveg in "$@"; do
        grep -qF "$szoveg" "$kozlemenyek" || { echo "$kozlemenyek lacks: $szoveg"; exit 1; }
    done
    echo "notices: $kozlemenyek holds $*"
}

# Fails unless the Linux archive's program, unstripped $1 and as packed $2, carries what the
# documents say: a stack canary and endbr64 landing pads in the project's code, read-only
# relocations, and no property that would have the processor enforce control-flow protection,
# since the C library's objects carry none.
megerositett() {
    objdump -d --no-show-raw-insn "$1" | awk '/<main>:/,/ret/' >"$tmp/main.s"
    if ! grep -q 'endbr64' "$tmp/main.s" || ! grep -q '%fs:0x28' "$tmp/main.s" ||
        ! readelf -lW "$2" | grep -q GNU_RELRO; then
        echo "$2 is not hardened: no canary, landing pad or RELRO"
        exit 1
    fi
    echo "hardened: main() has a stack canary and endbr64; $2 has GNU_RELRO"
    if readelf -nW "$2" | grep -E 'IBT|SHSTK'; then
        echo "$2 carries an IBT or SHSTK property, which its documents say it lacks"
        exit 1
    fi
    echo "no IBT or SHSTK property: $(readelf -nW "$2" | grep -E 'Properties' | sed 's/^ *//')"
}

# What an install lays out under its prefix, and so the Linux archive under its top directory.
telepitett=(bin/lapertek share/man/man6/lapertek.6 share/man/hu/man6/lapertek.6
    share/doc/lapertek/README.md share/doc/lapertek/README.hu.md share/doc/lapertek/CHANGELOG.md
    share/doc/lapertek/LICENSE)

# The release, read independently of the build: the version that CMakeLists.txt declares, the
# newest entry of CHANGELOG.md, and the release time, SOURCE_DATE_EPOCH or the commit's.
verzio=$(sed -n 's/^project(lapertek VERSION \([0-9.]*\)$/\1/p' CMakeLists.txt)
bejegyzes=$(grep -m 1 '^## ' CHANGELOG.md)
kiadas=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
# The manual's date: that of the newest entry, or while it is unreleased, the commit's day.
case $bejegyzes in
*"(unreleased)") kezikonyv_napja=$(TZ=UTC0 git log -1 --format=%cd --date=format-local:%Y-%m-%d) ;;
*)
    kezikonyv_napja=${bejegyzes##*(}
    kezikonyv_napja=${kezikonyv_napja%)}
    ;;
esac
# Debian's version and time, of debian/changelog's newest entry, which the .deb carries; its files
# are named without the epoch.
if command -v dpkg-parsechangelog >/dev/null; then
    deb_verzio=$(dpkg-parsechangelog -l debian/changelog -SVersion)
    deb_ido=$(dpkg-parsechangelog -l debian/changelog -STimestamp)
else
    deb_verzio=$(sed -n '1s/^lapertek (\([^)]*\)).*/\1/p' debian/changelog)
    deb_ido=$(date -d "$(sed -n '0,/^ -- .*>  /s///p' debian/changelog)" +%s)
fi
deb_fajl=${deb_verzio#*:}
arch=$(dpkg --print-architecture 2>/dev/null || uname -m)

# The source package, as Debian builds it, and the .deb built from it: made by deb.sh.
deb_hely=$PWD/build/deb
deb_alap=$deb_hely/lapertek_$deb_fajl

# Builds at the top of a clean clone in DIR/lapertek, as a Debian user builds there, with the
# command after DIR, logged to $naplok/NAME.log, where NAME is DIR's; the packages land in DIR.
deb_klonbol() {
    local hol=$1
    shift
    git clone -q . "$hol/lapertek"
    naplozva "$(basename "$hol").log" ahol "$hol/lapertek" "$@"
}

# How lintian judges here, on this machine or in a root: at every level and with experimental
# tags, any tag a failure.
lintian_itelet=(--pedantic --display-info --display-experimental
    --fail-on 'error,warning,info,pedantic,experimental')
# lintian on the .changes $1, any tag a failure but the tags after it.
lintian_itel() {
    local changes=$1 elengedett
    shift
    elengedett=$(IFS=,; echo "$*")
    lintian "${lintian_itelet[@]}" ${elengedett:+--suppress-tags "$elengedett"} "$changes"
    echo "lintian $(lintian --print-version): no tags on $(basename "$changes")${1:+ but $*}"
}
# The tags that a home page would silence, which the project has not yet.
kezdolap_nelkul=(debian-watch-file-is-missing no-homepage-field upstream-metadata-file-is-missing)

# Skips the check where this user may not map the IDs that unshare backends need.
alarendelt() {
    local fajl
    for fajl in /etc/subuid /etc/subgid; do
        if ! grep -q "^$(id -un):" "$fajl" 2>/dev/null; then
            kihagy_mind "$(id -un) has no range in $fajl, which unshare needs"
        fi
    done
}

# The testbed and the build chroot: a root of this machine's own release, against whose packages
# the .deb was built. Made once a run, for autopkgtest and sbuild; .ci/run removes it first.
kiadas_neve=$(sed -n 's/^VERSION_CODENAME=//p' /etc/os-release 2>/dev/null)
gyoker_tar=$PWD/build/ci/gyoker.tar
gyoker() {
    [ ! -s "$gyoker_tar" ] || return 0
    naplozva gyoker.log env TMPDIR="$kozos_tmp" mmdebstrap --variant=buildd --include=apt-utils \
        --aptopt='APT::Install-Recommends "false"' "$kiadas_neve" "$tmp/gyoker.tar"
    mv "$tmp/gyoker.tar" "$gyoker_tar"
}
