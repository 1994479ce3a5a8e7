#!/usr/bin/env bash
# Proves: linux_arm: the static archives for aarch64, armhf and armel, hardened, with notices; every golden case under qemu-user
# Tools: cmake aarch64-linux-gnu-g++ arm-linux-gnueabihf-g++ arm-linux-gnueabi-g++ aarch64-linux-gnu-objdump qemu-aarch64 qemu-arm readelf nm bsdtar dpkg-query strace git
# Packages: cmake g++-aarch64-linux-gnu g++-arm-linux-gnueabihf g++-arm-linux-gnueabi binutils-aarch64-linux-gnu binutils qemu-user libarchive-tools groff-base po4a strace git
# Job: packages
# Container: --privileged --shm-size=2g
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadasi_adatok.sh
. "$(dirname "$0")/kozos/kiadasi_adatok.sh"
# shellcheck source=ellenorzesek/kozos/archivum.sh
. "$(dirname "$0")/kozos/archivum.sh"

# Every case that runs on a POSIX system with glibc, as the archives' programs are.
fajtak=$(awk '/^[a-z]/ && / (posix|glibc)( |$)/ { print $1 }' tests/fajtak | paste -sd'|')
esetek=$(sed -nE "s/^($fajtak) +([a-z_]+)( .*)?$/\\2/p" tests/esetek | paste -sd' ')

# Each archive: its preset, its cross compiler, and qemu-user with the oldest processor that it
# is for: the Cortex-A53 of the Raspberry Pi 3, the Cortex-A7 of the Pi 2, the ARM1176 of the
# Pi 1 and Zero.
for sor in "aarch64|aarch64-linux-gnu|qemu-aarch64 -cpu cortex-a53" \
    "armhf|arm-linux-gnueabihf|qemu-arm -cpu cortex-a7" \
    "armel|arm-linux-gnueabi|qemu-arm -cpu arm1176"; do
    IFS='|' read -r gep fordito emulator <<<"$sor"
    lepes "linux-$gep"
    naplozva "$gep.log" cmake --workflow --preset "linux-$gep" --fresh
    archivum=$(egyetlen "build/linux-$gep/lapertek-$csomag_verzio-linux-$gep.tar.gz")
    bejegyzesek_rendben "$archivum" 0/0 "$kiadasi_ido" bin/lapertek
    felso=$(basename "$archivum" .tar.gz)
    tar -xzf "$archivum" -C "$tmp"
    vannak "$tmp/$felso" "${telepitett[@]}" share/doc/lapertek/NOTICES
    vannak "build/linux-$gep" "$felso.toolchain"
    # Its own C library's source, which for a cross toolchain is Debian's cross-toolchain-base.
    glibc=$(libc_forrasa "$fordito-g++")
    kozlemenyek_rendben "$tmp/$felso/share/doc/lapertek/NOTICES" "GNU C Library" \
        "source package $glibc" "GCC RUNTIME LIBRARY EXCEPTION" "lapertek-$csomag_verzio.tar.gz"
    program=$tmp/$felso/bin/lapertek
    fejlecek=$(readelf -lW "$program")
    jelek=$(nm "build/linux-$gep/lapertek")
    if grep -q INTERP <<<"$fejlecek" || ! grep -q GNU_RELRO <<<"$fejlecek" ||
        ! grep -q __stack_chk_fail <<<"$jelek"; then
        echo "$program: not static, or without RELRO or a stack protector"
        exit 1
    fi
    echo "static, with GNU_RELRO and the stack protector"
    if [ "$gep" = aarch64 ]; then
        aarch64-linux-gnu-objdump -d --no-show-raw-insn "build/linux-$gep/lapertek" |
            awk '/<main>:/,/ret/' >"$tmp/main.s"
        grep -q paciasp "$tmp/main.s" || {
            echo "main() signs no return address: no -mbranch-protection"
            exit 1
        }
        echo "main() signs its return address (paciasp)"
    fi
    # shellcheck disable=SC2086 # the emulator and its processor are words
    valaszol "linux-$gep under $emulator" posix "$esetek" $emulator "$program" >"$naplok/$gep-esetek.log"
    echo "linux-$gep under $emulator: every golden case, $(grep -c 'answered as expected' \
        "$naplok/$gep-esetek.log") of them"
done

# ARMv7's program on the ARM1176 of the first Raspberry Pi stops at an instruction that the
# processor lacks, which is why BUILDING.md gives that Pi the armel archive.
statusz=0
echo f | qemu-arm -cpu arm1176 "$tmp/lapertek-$csomag_verzio-linux-armhf/bin/lapertek" >/dev/null 2>&1 ||
    statusz=$?
if [ "$statusz" != 132 ]; then
    echo "the armhf program on an ARM1176 exited $statusz, not 132 (SIGILL)"
    exit 1
fi
echo "the armhf program on an ARM1176: SIGILL, as BUILDING.md says; that Pi takes armel"
