#!/usr/bin/env bash
# Proves: release state: one version, released or not alike, in CMakeLists.txt, CHANGELOG.md and debian/; a revision that yields to a distribution's; snapshots of one day in order
# Tools: git cmake dpkg rpm vercmp
# Packages: git cmake dpkg-dev rpm makepkg
# Job: sources and history
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadasi_adatok.sh
. "$(dirname "$0")/kozos/kiadasi_adatok.sh"

echo "lapertek $verzio, newest history entry \"$bejegyzes\", release time" \
    "$(TZ=UTC0 date -d "@$kiadasi_ido" '+%Y-%m-%d %H:%M:%S') UTC"
if [ "$bejegyzes" = "## $verzio (unreleased)" ]; then
    echo "unreleased: the packages built here are a snapshot, $csomag_verzio, of work towards" \
        "$verzio, not the release $verzio"
fi
echo "debian/changelog: $deb_verzio, dated $(TZ=UTC0 date -d "@$deb_ido" '+%Y-%m-%d %H:%M:%S') UTC"
# Debian's version is [EPOCH:]UPSTREAM-REVISION; binNMUs and derivatives change only the revision.
felso=${deb_verzio#*:}
felso=${felso%-*}
if [ "$felso" != "$verzio" ]; then
    echo "debian/changelog is for upstream version $felso ($deb_verzio), but CMakeLists.txt" \
        "declares $verzio"
    exit 1
fi
echo "debian/changelog's $deb_verzio packages upstream $verzio, as CMakeLists.txt declares"
case $bejegyzes in
"## $verzio (unreleased)" | "## $verzio ("[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]")") ;;
*)
    echo "CHANGELOG.md's newest entry is \"$bejegyzes\", not one for $verzio"
    exit 1
    ;;
esac
echo "CHANGELOG.md's newest entry is for $verzio"
# Released in both or in neither: Debian's UNRELEASED is CHANGELOG.md's "(unreleased)".
deb_terjesztes=$(sed -n '1s/^lapertek ([^)]*) \([^;]*\);.*/\1/p' debian/changelog)
case "$bejegyzes|$deb_terjesztes" in
*"(unreleased)|UNRELEASED") echo "unreleased in both CHANGELOG.md and debian/changelog" ;;
*"(unreleased)|"*)
    echo "CHANGELOG.md's $verzio is unreleased, but debian/changelog's $deb_verzio is for" \
        "$deb_terjesztes; a release dates both, as RELEASING.md says"
    exit 1
    ;;
*"|UNRELEASED")
    echo "CHANGELOG.md dates $verzio (\"$bejegyzes\"), but debian/changelog's $deb_verzio is" \
        "UNRELEASED; a release dates both, as RELEASING.md says"
    exit 1
    ;;
*) echo "released in both: CHANGELOG.md's \"$bejegyzes\", debian/changelog's $deb_terjesztes" ;;
esac
# The README serves every release, so it names a package by <version>, not by a number.
if grep -nE 'lapertek[-_][0-9]+\.[0-9]+' README.md; then
    echo "README.md names the files of one version above; write <version>"
    exit 1
fi
echo "README.md names no package of one version"

# Whether dpkg, rpm and pacman all sort version $1 before $2.
sortol() {
    dpkg --compare-versions "$1" lt "$2" &&
        [ "$(rpm --eval "%{lua: print(rpm.vercmp('$1', '$2'))}")" = -1 ] &&
        [ "$(vercmp "$1" "$2")" -lt 0 ]
}

# Upstream's own .deb yields to a distribution's upload of the same version, a first one, an NMU,
# a derivative's or a backport's, and replaces every upload of the release before.
lepes "upstream's Debian revision, among a distribution's"
revizio=${deb_verzio##*-}
sajat=$csomag_verzio-$revizio
elozo=$(sed -n 's/^## \([^ ]*\) ([0-9-]*)$/\1/p' CHANGELOG.md | grep -vxF "$verzio" | head -n 1)
for par in "$sajat $csomag_verzio-1" "$sajat $csomag_verzio-0.1" "$sajat $csomag_verzio-0ubuntu1" \
    "$sajat $csomag_verzio-1~bpo12+1" "$elozo-99 $sajat" "$elozo+ds-9ubuntu9 $sajat" \
    "$elozo-9+b9 $sajat"; do
    read -r regebbi ujabb <<<"$par"
    sortol "$regebbi" "$ujabb" || { echo "$regebbi does not sort before $ujabb everywhere"; exit 1; }
    echo "dpkg, rpm and pacman sort $regebbi before $ujabb"
done

# Two snapshots of one day, in a clone whose newest entry is unreleased: the later commit's name
# sorts after the earlier's, whichever hash is the smaller, and both between the releases.
lepes "two snapshots of one day, in order"
git clone -q . "$tmp/nap"
(
    cd "$tmp/nap" || exit 1
    sed -i '0,/^## \([^ ]*\) (.*)$/s//## \1 (unreleased)/' CHANGELOG.md
    nevek=()
    # The earlier commit's hash begins with 8 to f, the later one's with 0 to 7, as half of all
    # pairs have it: the later sorts first by its hash.
    for par in "2027-01-03T10:00:00Z [89a-f]" "2027-01-03T10:00:01Z [0-7]"; do
        read -r ido eleje <<<"$par"
        for proba in $(seq 60); do
            GIT_COMMITTER_DATE=$ido GIT_AUTHOR_DATE=$ido git -c user.name=lapertek \
                -c user.email=lapertek@example.invalid commit -q -a --allow-empty -m "Snapshot $proba"
            # shellcheck disable=SC2053 # the pattern is meant
            [[ $(git rev-parse HEAD) == $eleje* ]] && break
            git reset -q --soft HEAD~1
        done
        nevek+=("$(cmake -D csomag=ON -P cmake/parancs/verzio_kiiras.cmake)")
    done
    [[ ${nevek[1]##*.} < ${nevek[0]##*.} ]] || { echo "no pair found: ${nevek[*]}"; exit 1; }
    for par in "$elozo ${nevek[0]}" "${nevek[0]} ${nevek[1]}" "${nevek[1]} $verzio"; do
        read -r regebbi ujabb <<<"$par"
        sortol "$regebbi" "$ujabb" || { echo "$regebbi does not sort before $ujabb everywhere"; exit 1; }
        echo "dpkg, rpm and pacman sort $regebbi before $ujabb"
    done
)
