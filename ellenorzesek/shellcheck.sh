#!/usr/bin/env bash
# Proves: shell scripts: shellcheck
# Tools: shellcheck git
# shellcheck source=ellenorzesek/kozos.sh
. "$(dirname "$0")/kozos.sh"

mapfile -t szkriptek < <(git ls-files '*.sh' .ci/run tests/esetek debian/tests/golden)
shellcheck -x "${szkriptek[@]}"
echo "shellcheck: ${#szkriptek[@]} scripts"
