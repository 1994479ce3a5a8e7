#!/usr/bin/env bash
# Proves: cppcheck: every compile of the tests' build, each finding an error
# Tools: cmake cppcheck
# Packages: build-essential cmake cppcheck libgtest-dev
# Job: static analysis
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"

cmake --workflow --preset cppcheck --fresh
