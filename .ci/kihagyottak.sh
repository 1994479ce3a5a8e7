#!/bin/sh
# Lists the test cases that CTest reported as skipped in its output $2 from build tree $1, each
# with what it printed, its reason, as .ci/run lists a check's skipped cases:
#   sh .ci/kihagyottak.sh BUILD_DIR CTEST_OUTPUT
set -u
naplo=$1/Testing/Temporary/LastTest.log
kihagyottak=$(sed -n 's/^[[:space:]]*[0-9]* - \([^ ]*\) (Skipped)$/\1/p' "$2")
if [ -z "$kihagyottak" ]; then
    echo "no test case skipped"
    exit 0
fi
for eset in $kihagyottak; do
    # The case's output, between CTest's lines around it, is its reason.
    ok=$(awk -v eset="$eset" '
        $0 ~ "^[0-9]+/[0-9]+ Testing: " { benne = ($3 == eset); next }
        benne && /^Output:$/ { getline; kiir = 1; next }
        benne && /^<end of output>$/ { kiir = 0 }
        benne && kiir { printf "%s%s", elvalaszto, $0; elvalaszto = "; " }
        ' "$naplo")
    echo "skipped: test case $eset: ${ok:-no reason printed}"
done
