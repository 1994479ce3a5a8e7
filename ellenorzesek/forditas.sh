#!/usr/bin/env bash
# Proves: translation: the Hungarian manual page translates every paragraph of the English one
# Tools: po4a-updatepo msgfmt msgattrib
# Packages: po4a gettext
# Job: sources and history
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"

# The translation brought in step with the English page as it is now, as a translator would: a
# paragraph that changed becomes fuzzy, a new one untranslated, and each is named.
cp doc/po/hu.po "$tmp/hu.po"
naplozva updatepo.log po4a-updatepo -f man -M UTF-8 -m doc/lapertek.6.in -p "$tmp/hu.po"
statisztika=$(msgfmt --statistics -c -o /dev/null "$tmp/hu.po" 2>&1)
echo "doc/po/hu.po against doc/lapertek.6.in: $statisztika"
hianyok=$( (msgattrib --only-fuzzy --no-obsolete "$tmp/hu.po"
    msgattrib --untranslated --no-obsolete "$tmp/hu.po") | grep -v '^"[A-Z][A-Za-z-]*: ' |
    awk '/^msgid ""$/ && !fej { fej = 1; getline; next } { print }' || true)
if [ -n "$hianyok" ] || grep -qE 'fuzzy|untranslated' <<<"$statisztika"; then
    echo "these entries of doc/po/hu.po are to be translated (po4a-updatepo -f man -M UTF-8" \
        "-m doc/lapertek.6.in -p doc/po/hu.po brings it in step):"
    echo "$hianyok"
    exit 1
fi
echo "every paragraph of the English page has its Hungarian translation"
