#!/usr/bin/env bash
# Proves: clang-tidy: every compile of the tests' build, each finding an error
# Tools: cmake clang-tidy
# shellcheck source=ellenorzesek/kozos.sh
. "$(dirname "$0")/kozos.sh"

cmake --workflow --preset tidy --fresh
