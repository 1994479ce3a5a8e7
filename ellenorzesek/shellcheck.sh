#!/usr/bin/env bash
# Proves: shell scripts: shellcheck
# Tools: shellcheck git
# Packages: shellcheck git
# Job: sources and history
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"

mapfile -t szkriptek < <(git ls-files '*.sh' .ci/run tests/esetek debian/tests/golden)
shellcheck -x "${szkriptek[@]}"
echo "shellcheck: ${#szkriptek[@]} scripts"
