#!/usr/bin/env bash
# Proves: Ninja Multi-Config: Release by default, and ctest -C Release
# Tools: cmake ninja g++
# shellcheck source=ellenorzesek/kozos.sh
. "$(dirname "$0")/kozos.sh"

cmake --workflow --preset tobb --fresh
# The build preset names no configuration, so Release alone is built, as BUILDING.md says.
if [ ! -x build/tobb/Release/lapertek ] || [ -e build/tobb/Debug/lapertek ]; then
    echo "cmake --build without --config did not build Release alone"
    exit 1
fi
echo "Release alone was built: build/tobb/Release/lapertek"
