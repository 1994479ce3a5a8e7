#!/usr/bin/env bash
# Proves: cppcheck: every compile of the Windows cross-build
# Tools: cmake cppcheck x86_64-w64-mingw32-g++-posix
# Packages: cmake cppcheck g++-mingw-w64-x86-64-posix
# Job: static analysis
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"

cmake --workflow --preset cppcheck-windows --fresh
