#!/usr/bin/env bash
# Proves: leirasok: README.hu.md says to players what README.md says: a section for each of its sections, the same packages; it names no English document and no address to fill in, README.md the page's
# Tools: grep sed sort diff cmp
# Packages: grep sed coreutils diffutils
# Job: sources and history
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"

# README.md's sections, each with the section of README.hu.md that tells players the same, or -
# where it has none (More points at documents in English).
parok="The cards|A lapok
A session|A konzolon
Exit status and errors|A konzolon
Install|Indítás
More|-"
hibak=0
while read -r cim; do
    par=$(printf '%s\n' "$parok" | sed -n "s/^$cim|//p")
    if [ -z "$par" ]; then
        echo "README.md's section \"$cim\" has no pair in README.hu.md: name it in $0"
        hibak=1
    elif [ "$par" != - ] && ! grep -qxE "##+ $par" README.hu.md; then
        echo "README.md's section \"$cim\" is README.hu.md's \"$par\", which README.hu.md lacks"
        hibak=1
    else
        echo "section \"$cim\": ${par/#-/none, by design}"
    fi
done < <(sed -n 's/^## //p' README.md)

# The packages that each names, with <version> for the Hungarian <változat>.
csomagok() {
    grep -o 'lapertek[-_]<\(version\|változat\)>[-_.a-z0-9]*' "$1" | sed 's/<változat>/<version>/' |
        sed 's/[.]$//' | sort -u
}
csomagok README.md >"$tmp/angol"
csomagok README.hu.md >"$tmp/magyar"
if ! cmp -s "$tmp/angol" "$tmp/magyar"; then
    echo "the two READMEs name other packages (< README.md only, > README.hu.md only):"
    diff "$tmp/angol" "$tmp/magyar" | grep '^[<>]' || true
    hibak=1
else
    echo "both name the same $(wc -l <"$tmp/angol") packages"
fi
if ! grep -q 'https://<[^>]*>\.github\.io/<[^>]*>/' README.md; then
    echo "README.md names no address of the page (https://<owner>.github.io/<repository>/)"
    hibak=1
fi
# The players' guide goes into every package, and into the Windows zip as OLVASSEL.txt: a player
# can open neither an English document of the sources nor an address with blanks to fill in.
if grep -nE 'BUILDING|HACKING|https?://[^ ]*<' README.hu.md; then
    echo "README.hu.md names a document of the sources or an address to fill in (above)"
    hibak=1
else
    echo "README.hu.md names no document of the sources and no address to fill in"
fi
exit $hibak
