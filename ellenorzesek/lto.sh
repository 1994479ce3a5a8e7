#!/usr/bin/env bash
# Proves: LTO: no path of the build machine in the program
# Tools: cmake g++ readelf
# Packages: build-essential cmake libgtest-dev strace groff-base man-db po4a
# Job: native builds and their tests
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"

# LTO compiles again when linking, where no prefix map of the compile applies.
cmake --workflow --preset lto --fresh >/dev/null
ki="$PWD/build/lto épít"
for ut in "$PWD" "$ki"; do
    if grep -aqF "$ut" "$ki/lapertek"; then
        echo "the program holds the path $ut"
        readelf --debug-dump=info "$ki/lapertek" | grep -F "$ut" | head -n 5
        exit 1
    fi
done
echo "its compilation directories: $(readelf --debug-dump=info "$ki/lapertek" |
    awk '/DW_AT_comp_dir/ { print $NF }' | sort -u)"
echo "an -O2 -g -flto=auto build holds neither the source nor the build path"
