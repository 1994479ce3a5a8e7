#!/usr/bin/env bash
# Proves: relink: NOTICES' own commands link the archive's program with a changed libc.a, hardened
# Tools: cmake g++ gcc ar objdump readelf git
# Packages: build-essential cmake binutils po4a git
# After: linux forras
# Job: packages
# Container: --privileged --shm-size=2g
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadasi_adatok.sh
. "$(dirname "$0")/kozos/kiadasi_adatok.sh"
# shellcheck source=ellenorzesek/kozos/archivum.sh
. "$(dirname "$0")/kozos/archivum.sh"

# The commands are read from the archive's own NOTICES, as its reader has them: the indented
# lines of the paragraphs on linking with a changed C library.
archivum=$(egyetlen "build/linux/lapertek-$csomag_verzio-linux-*.tar.gz")
tar -xzf "$archivum" -C "$tmp" --wildcards '*/NOTICES'
kozlemenyek=$(egyetlen "$tmp/lapertek-*/share/doc/lapertek/NOTICES")
awk '/^To link the program with your changed C library/ { latott = 1 }
    latott && /^    / { sub(/^    /, ""); print; volt = 1 }
    volt && /^$/ { exit }' "$kozlemenyek" >"$tmp/parancsok"
if ! grep -q 'LAPERTEK_LIBC_DIR=/path/to/libc' "$tmp/parancsok"; then
    echo "NOTICES gives no commands that name /path/to/libc:"
    cat "$tmp/parancsok"
    exit 1
fi
echo "NOTICES' commands:"
sed 's/^/    /' "$tmp/parancsok"

# A copy of the toolchain's libc.a in which strerror is one of our own, with words of its own.
mkdir "$tmp/libc" "$tmp/munka"
cp "$(g++ -print-file-name=libc.a)" "$tmp/libc/"
cat >"$tmp/strerror.c" <<'FORRAS'
char *strerror(int hibakod)
{
    (void)hibakod;
    return (char *)"a C konyvtar modositva";
}
FORRAS
gcc -O2 -c "$tmp/strerror.c" -o "$tmp/strerror.o"
ar r "$tmp/libc/libc.a" "$tmp/strerror.o"
cp "build/forras/lapertek-$csomag_verzio.tar.gz" "$tmp/munka/"

# Bad input first: a libc.a that does not link stops the first cmake command, with its name.
mkdir "$tmp/rossz"
echo "no archive" >"$tmp/rossz/libc.a"
sed "s|/path/to/libc|$tmp/rossz|" "$tmp/parancsok" >"$tmp/rossz.sh"
if ahol "$tmp/munka" bash -e "$tmp/rossz.sh" >"$naplok/rossz.log" 2>&1 ||
    ! grep -q "LAPERTEK_LIBC_DIR: a program does not link statically with" "$naplok/rossz.log" ||
    ! grep -qF "$tmp/rossz/libc.a" "$naplok/rossz.log" || [ -e "$tmp/munka/lapertek-$csomag_verzio/build/linux/lapertek" ]; then
    tail -n 20 "$naplok/rossz.log"
    echo "a libc.a that does not link did not stop the build, with its name and no program"
    exit 1
fi
echo "a libc.a that does not link stops it: $(grep -m 1 -A 2 'LAPERTEK_LIBC_DIR:' "$naplok/rossz.log")"
rm -rf "$tmp/munka/lapertek-$csomag_verzio"

sed "s|/path/to/libc|$tmp/libc|" "$tmp/parancsok" >"$tmp/jo.sh"
naplozva relink.log ahol "$tmp/munka" bash -e "$tmp/jo.sh"
program=$tmp/munka/lapertek-$csomag_verzio/build/linux/lapertek
hiba=$("$program" <"$tmp" 2>&1 >/dev/null || true)
if [ "$hiba" != "lapertek: nem olvashato a bemenet: a C konyvtar modositva" ]; then
    echo "the relinked program does not use the changed C library; it told: $hiba"
    exit 1
fi
echo "the relinked program tells a failed read with the changed strerror: $hiba"
megerositett "$program" "$program"
naplozva cpack.log ahol "$tmp/munka/lapertek-$csomag_verzio" cpack --preset linux
vannak "$tmp/munka/lapertek-$csomag_verzio/build/linux" "$(basename "$archivum")"
