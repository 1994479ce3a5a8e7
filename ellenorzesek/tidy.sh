#!/usr/bin/env bash
# Proves: clang-tidy: every compile of the tests' build, each finding an error
# Tools: cmake clang-tidy
# Packages: build-essential cmake clang-tidy libgtest-dev
# Job: static analysis
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"

cmake --workflow --preset tidy --fresh
