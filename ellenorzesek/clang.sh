#!/usr/bin/env bash
# Proves: clang: developer build with clang++, warnings as errors, all tests
# Tools: cmake clang++
# shellcheck source=ellenorzesek/kozos.sh
. "$(dirname "$0")/kozos.sh"

cmake --workflow --preset clang --fresh
