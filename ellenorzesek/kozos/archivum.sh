# Judging archives and programs: the checks of packages source this after keret.sh.
# shellcheck shell=bash disable=SC2034,SC2154 # variables for the checks; keret.sh sets $tmp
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

# Fails unless the files that a distribution's package $1 holds, on standard input, one a line,
# are the install's layout under /usr, its licence where that distribution puts licences ($2),
# each manual page with suffix $3 (.gz where the pages are compressed).
csomag_elrendezese() {
    local vart kapott
    vart=$(for fajl in "${telepitett[@]}"; do echo "usr/$fajl"; done |
        sed "s|^usr/share/doc/lapertek/LICENSE\$|$2/LICENSE|; s|^\\(usr/share/man/.*\\.6\\)\$|\\1$3|" |
        sort)
    kapott=$(sed 's|^/||' | sort)
    if [ "$kapott" != "$vart" ]; then
        echo "$1 holds other files than the install's layout:"
        diff <(echo "$vart") <(echo "$kapott") || true
        exit 1
    fi
    echo "$1 holds the install's layout, the licence in $2: $(echo "$kapott" | wc -l) files"
}

# The source package and version of the C library that compiler $1 links statically, as NOTICES
# must name them.
libc_forrasa() {
    dpkg-query -W -f='${source:Package}, version ${source:Version}' \
        "$(dpkg-query -S "$(readlink -f "$("$1" -print-file-name=libc.a)")" | sed 's/: .*//')"
}
