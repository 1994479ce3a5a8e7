#!/usr/bin/env bash
# Proves: cppcheck: every compile of the Windows cross-build
# Tools: cmake cppcheck x86_64-w64-mingw32-g++-posix
# shellcheck source=ellenorzesek/kozos.sh
. "$(dirname "$0")/kozos.sh"

cmake --workflow --preset cppcheck-windows --fresh
