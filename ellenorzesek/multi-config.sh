#!/usr/bin/env bash
# Proves: multi-config: Ninja Multi-Config builds Release by default, and ctest -C Release tests it
# Tools: cmake ninja g++
# Packages: build-essential cmake libgtest-dev strace groff-base man-db po4a ninja-build
# Job: native builds and their tests
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"

cmake --workflow --preset multi-config --fresh
# The build preset names no configuration, so Release alone is built, as BUILDING.md says.
if [ ! -x build/multi-config/Release/lapertek ] || [ -e build/multi-config/Debug/lapertek ]; then
    echo "cmake --build without --config did not build Release alone"
    exit 1
fi
echo "Release alone was built: build/multi-config/Release/lapertek"
