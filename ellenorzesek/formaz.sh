#!/usr/bin/env bash
# Proves: format: every C++ source as .clang-format says
# Tools: cmake clang-format
# shellcheck source=ellenorzesek/kozos.sh
. "$(dirname "$0")/kozos.sh"

cmake -D ELLENORIZ=ON -P cmake/parancs/formaz.cmake
