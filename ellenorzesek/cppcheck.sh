#!/usr/bin/env bash
# Proves: cppcheck: every compile of the tests' build, each finding an error
# Tools: cmake cppcheck
# shellcheck source=ellenorzesek/kozos.sh
. "$(dirname "$0")/kozos.sh"

cmake --workflow --preset cppcheck --fresh
