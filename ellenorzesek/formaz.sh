#!/usr/bin/env bash
# Proves: format: every C++ source as .clang-format says
# Tools: cmake clang-format
# Packages: cmake clang-format
# Job: sources and history
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"

cmake -D ELLENORIZ=ON -P cmake/parancs/formaz.cmake
