#!/usr/bin/env bash
# Proves: szojegyzek: HACKING.md's glossary names every folder, check, preset, CMake module, command and shared helper of the checks
# Tools: git grep sed sort comm tr
# Packages: git grep sed coreutils
# Job: sources and history
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"

# The glossary: the names in code marks of HACKING.md's section of that name.
# shellcheck disable=SC2016 # the backquotes are Markdown's code marks, not a command's
sed -n '/^## Glossary$/,/^## /p' HACKING.md | grep -o '`[^`]*`' | tr -d '`' | sort -u \
    >"$tmp/szojegyzek"
if [ ! -s "$tmp/szojegyzek" ]; then
    echo "HACKING.md has no section '## Glossary' that names anything"
    exit 1
fi
# The names that it must hold.
{
    git ls-files | sed -n 's|/[^/]*$|/|p' | sort -u
    for f in ellenorzesek/*.sh; do basename "$f" .sh; done
    sed -n 's/.*"name": *"\([^"]*\)".*/\1/p' CMakePresets.json cmake/elobeallitasok/*.json
    git ls-files cmake .ci ellenorzesek/kozos | grep -v '\.json$' | sed 's|.*/||'
    sed -n 's/^\([a-z_][a-z_0-9]*\)() *{.*/\1/p; s/^\([a-z_][a-z_0-9]*\)=.*/\1/p' \
        ellenorzesek/kozos/*.sh
} | sort -u >"$tmp/nevek"
hianyzik=$(comm -23 "$tmp/nevek" "$tmp/szojegyzek")
if [ -n "$hianyzik" ]; then
    echo "HACKING.md's glossary lacks these names; say in a line each what it names in English:"
    while read -r hiany; do echo "  $hiany"; done <<<"$hianyzik"
    exit 1
fi
echo "HACKING.md's glossary names all $(wc -l <"$tmp/nevek") folders, checks, presets, modules," \
    "commands and helpers"
