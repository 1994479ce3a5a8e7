#!/usr/bin/env bash
# Proves: memcheck: golden cases under valgrind, and a broken read that it catches
# Tools: cmake g++ valgrind
# shellcheck source=ellenorzesek/kozos.sh
. "$(dirname "$0")/kozos.sh"

cmake --workflow --preset memcheck --fresh
