#!/usr/bin/env bash
# Proves: default: developer build with g++, warnings as errors, all tests
# Tools: cmake g++
# shellcheck source=ellenorzesek/kozos.sh
. "$(dirname "$0")/kozos.sh"

cmake --workflow --preset default --fresh
