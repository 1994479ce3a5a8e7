#!/usr/bin/env bash
# Proves: default: developer build with g++, warnings as errors, all tests
# Tools: cmake g++
# Packages: build-essential cmake libgtest-dev strace groff-base man-db po4a
# Job: native builds and their tests
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"

cmake --workflow --preset default --fresh
