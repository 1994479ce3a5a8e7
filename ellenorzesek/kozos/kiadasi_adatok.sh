# The release's facts, read from the sources independently of the build, and where the .deb and
# its source package lie: the checks of releases and of Debian packages source this after
# keret.sh.
# shellcheck shell=bash disable=SC2034 # variables for the checks that source this
# The release, read independently of the build: the version that CMakeLists.txt declares, the
# newest entry of CHANGELOG.md, and the release time, SOURCE_DATE_EPOCH or the commit's.
verzio=$(cmake -P cmake/parancs/verzio_kiiras.cmake)
# The version in the packages' names and versions: the release's, or a snapshot's.
csomag_verzio=$(cmake -D csomag=ON -P cmake/parancs/verzio_kiiras.cmake)
bejegyzes=$(grep -m 1 '^## ' CHANGELOG.md)
kiadasi_ido=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
# The manual's date: that of the newest entry, or while it is unreleased, the commit's day.
case $bejegyzes in
*"(unreleased)") kezikonyv_napja=$(TZ=UTC0 git log -1 --format=%cd --date=format-local:%Y-%m-%d) ;;
*)
    kezikonyv_napja=${bejegyzes##*(}
    kezikonyv_napja=${kezikonyv_napja%)}
    ;;
esac
# Fails unless the manual page's first line, on standard input, carries the release's date; $1
# says which page.
kezikonyv_kelte() {
    local fejlec
    fejlec=$(sed -n 1p)
    case $fejlec in
    *" $kezikonyv_napja "*) echo "$1: dated $kezikonyv_napja, the release's day: $fejlec" ;;
    *)
        echo "$1: not dated $kezikonyv_napja, the release's day: $fejlec"
        exit 1
        ;;
    esac
}
# Debian's version and time, of debian/changelog's newest entry, which the .deb carries; its files
# are named without the epoch.
if command -v dpkg-parsechangelog >/dev/null; then
    deb_verzio=$(dpkg-parsechangelog -l debian/changelog -SVersion)
    deb_ido=$(dpkg-parsechangelog -l debian/changelog -STimestamp)
else
    deb_verzio=$(sed -n '1s/^lapertek (\([^)]*\)).*/\1/p' debian/changelog)
    deb_ido=$(date -d "$(sed -n '0,/^ -- .*>  /s///p' debian/changelog)" +%s)
fi
# The source package of a snapshot takes the snapshot's upstream version (debian_csomag.sh).
deb_fajl=${deb_verzio#*:}
[ "$csomag_verzio" = "$verzio" ] || deb_fajl=$csomag_verzio-${deb_fajl##*-}
arch=$(dpkg --print-architecture 2>/dev/null || uname -m)

# The source package, as Debian builds it, and the .deb built from it: made by deb.sh.
deb_hely=$PWD/build/deb
deb_alap=$deb_hely/lapertek_$deb_fajl
readonly verzio csomag_verzio bejegyzes kiadasi_ido kezikonyv_napja deb_verzio deb_ido deb_fajl \
    arch deb_hely deb_alap

# Builds at the top of a clean clone in DIR/lapertek, as a Debian user builds there, with the
# command after DIR, logged to $naplok/NAME.log, where NAME is DIR's; the packages land in DIR.
deb_klonbol() {
    local hol=$1
    shift
    git clone -q . "$hol/lapertek"
    naplozva "$(basename "$hol").log" ahol "$hol/lapertek" "$@"
}

# A clone in DIR of this commit made a release, as RELEASING.md's steps make one: CHANGELOG.md's
# unreleased entry dated and debian/changelog's newest entry released, in a commit of their own
# (an empty one where the tree is released already).
kiadott_klon() {
    git clone -q . "$1"
    (
        cd "$1" || exit 1
        sed -i "0,/^## \(.*\) (unreleased)\$/s//## \1 (2027-01-04)/" CHANGELOG.md
        sed -i '1s/^\(lapertek ([^)]*)\) UNRELEASED;/\1 unstable;/' debian/changelog
        git -c user.name=lapertek -c user.email=lapertek@example.invalid commit -q -a \
            --allow-empty -m Release
    )
}
