#!/usr/bin/env bash
# Proves: clang: developer build with clang++, warnings as errors, all tests
# Tools: cmake clang++
# Packages: build-essential cmake libgtest-dev strace groff-base man-db po4a clang
# Job: native builds and their tests
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"

cmake --workflow --preset clang --fresh
