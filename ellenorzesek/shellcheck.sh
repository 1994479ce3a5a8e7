#!/usr/bin/env bash
# Proves: shell scripts: shellcheck
# Tools: shellcheck find
# Packages: shellcheck findutils
# Job: sources and history
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"

# The scripts on disk, not only those that git tracks: a new one is linted before it is added.
mapfile -t szkriptek < <({ find . \( -name .git -o -name node_modules -o -path ./build \
    -o -path './build-*' \) -prune -o -type f -name '*.sh' -print | sed 's|^\./||'
    echo .ci/run
    echo tests/esetek
    echo debian/tests/golden; } | LC_ALL=C sort)
shellcheck -x "${szkriptek[@]}"
echo "shellcheck: ${#szkriptek[@]} scripts"
