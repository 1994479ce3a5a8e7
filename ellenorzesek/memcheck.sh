#!/usr/bin/env bash
# Proves: memcheck: golden cases under valgrind, and a broken read that it catches
# Tools: cmake g++ valgrind
# Packages: build-essential cmake libgtest-dev strace groff-base man-db po4a valgrind
# Job: native builds and their tests
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"

cmake --workflow --preset memcheck --fresh
