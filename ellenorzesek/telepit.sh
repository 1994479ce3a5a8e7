#!/usr/bin/env bash
# Proves: install: a plain build, dynamically linked, and what cmake --install lays out
# Tools: cmake g++ make readelf
# shellcheck source=ellenorzesek/kozos.sh
. "$(dirname "$0")/kozos.sh"

# README's own commands.
cmake -S . -B build --fresh
cmake --build build
if ! readelf -d build/lapertek | grep -q 'NEEDED.*libstdc++'; then
    echo "the plain build does not link the C++ runtime dynamically"
    exit 1
fi
cmake --install build --prefix "$tmp/prefix"
vannak "$tmp/prefix" "${telepitett[@]}"
