#!/usr/bin/env bash
# Proves: clang-tidy: every compile of the Windows cross-build, with MinGW-w64's headers
# Tools: cmake clang-tidy x86_64-w64-mingw32-g++-posix
# Packages: cmake clang-tidy g++-mingw-w64-x86-64-posix
# Job: static analysis
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"

cmake --workflow --preset tidy-windows --fresh
