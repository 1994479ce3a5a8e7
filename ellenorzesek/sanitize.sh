#!/usr/bin/env bash
# Proves: sanitize: all tests under AddressSanitizer and UBSan
# Tools: cmake g++
# shellcheck source=ellenorzesek/kozos.sh
. "$(dirname "$0")/kozos.sh"

cmake --workflow --preset sanitize --fresh
