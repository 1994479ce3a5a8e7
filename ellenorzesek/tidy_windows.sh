#!/usr/bin/env bash
# Proves: clang-tidy: every compile of the Windows cross-build, with MinGW-w64's headers
# Tools: cmake clang-tidy x86_64-w64-mingw32-g++-posix
# shellcheck source=ellenorzesek/kozos.sh
. "$(dirname "$0")/kozos.sh"

cmake --workflow --preset tidy-windows --fresh
