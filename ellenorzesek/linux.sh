#!/usr/bin/env bash
# Proves: linux: the release archive, hardened, with notices; its program answers alone
# Tools: cmake g++ man objdump readelf dpkg-query bsdtar po4a-translate git
# Packages: build-essential cmake man-db binutils libarchive-tools groff-base po4a git
# Job: packages
# Container: --privileged --shm-size=2g
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadasi_adatok.sh
. "$(dirname "$0")/kozos/kiadasi_adatok.sh"
# shellcheck source=ellenorzesek/kozos/archivum.sh
. "$(dirname "$0")/kozos/archivum.sh"

cmake --workflow --preset linux --fresh
archivum=$(egyetlen "build/linux/lapertek-$csomag_verzio-linux-*.tar.gz")
bejegyzesek_rendben "$archivum" 0/0 "$kiadasi_ido" bin/lapertek
felso=$(basename "$archivum" .tar.gz)
tar -xzf "$archivum" -C "$tmp"
vannak "$tmp/$felso" "${telepitett[@]}" share/doc/lapertek/NOTICES
glibc=$(libc_forrasa g++)
kozlemenyek_rendben "$tmp/$felso/share/doc/lapertek/NOTICES" "GCC RUNTIME LIBRARY EXCEPTION" \
    "GNU C Library" "source package $glibc" "lapertek-$csomag_verzio.tar.gz" \
    "GNU LESSER GENERAL PUBLIC LICENSE" "Version 2.1, February 1999"
megerositett build/linux/lapertek "$tmp/$felso/bin/lapertek"
# A notice that cannot be found stops packing, and leaves no archive.
cmake --preset linux -B build/linux-kozlemeny-nelkul --fresh \
    -D LAPERTEK_KOZLEMENYEK="$tmp/nincs/copyright" >/dev/null 2>&1
cmake --build build/linux-kozlemeny-nelkul >/dev/null
if (cd build/linux-kozlemeny-nelkul && cpack) >"$naplok/cpack.log" 2>&1 ||
    ! grep -qF "$tmp/nincs/copyright, named in LAPERTEK_KOZLEMENYEK" "$naplok/cpack.log" ||
    compgen -G "build/linux-kozlemeny-nelkul/*.tar.gz" >/dev/null; then
    cat "$naplok/cpack.log"
    echo "a missing notice did not stop packing, with its name, and no archive left"
    exit 1
fi
echo "a missing notice stops packing: $(grep -F 'cannot be found' "$naplok/cpack.log")"
# An empty root holds no C library, no C++ runtime and no loader: only the program.
if [ "$(id -u)" = 0 ]; then
    mkdir "$tmp/ures_gyoker"
    cp "$tmp/$felso/bin/lapertek" "$tmp/ures_gyoker/"
    valaszol "archived program, alone in an empty root" posix "tizes nagy_k ures" \
        env -i "$(command -v chroot)" "$tmp/ures_gyoker" /lapertek
else
    kihagy "the archived program in an empty root" "chroot needs root"
fi
# Unpacked into ~/.local as BUILDING.md says, the program is found by name, with its page, and
# a directory that the user has already keeps its mode, and takes the archive's time no more
# than its mode: only adding the program touches it.
mkdir -p "$tmp/otthon/.local/bin"
chmod 700 "$tmp/otthon/.local/bin"
touch -d @0 "$tmp/otthon/.local/bin"
kezdet=$(date +%s)
tar -xzf "$archivum" -C "$tmp/otthon/.local" --strip-components=1 --no-overwrite-dir --touch
if [ "$(stat -c %a "$tmp/otthon/.local/bin")" != 700 ] ||
    [ "$(stat -c %Y "$tmp/otthon/.local/bin")" -lt "$kezdet" ]; then
    echo "unpacking changed ~/.local/bin: $(stat -c '%a, %y' "$tmp/otthon/.local/bin")"
    exit 1
fi
(
    export HOME=$tmp/otthon PATH=$tmp/otthon/.local/bin:$PATH
    [ "$(command -v lapertek)" = "$HOME/.local/bin/lapertek" ]
    [ "$(man -w lapertek)" = "$HOME/.local/share/man/man6/lapertek.6" ]
    [ "$(man -L hu -w lapertek)" = "$HOME/.local/share/man/hu/man6/lapertek.6" ]
    valaszol "program found by name" posix tizes lapertek
)
echo "unpacked into ~/.local: found by name, with its pages, English and Hungarian; its bin" \
    "still 0700"
