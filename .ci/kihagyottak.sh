#!/bin/sh
# Lists the test cases that CTest reported as skipped in its output $2 from build tree $1, each
# with what it printed, its reason, as .ci/run lists a check's skipped cases; and fails where
# hosted job $3 skipped a case that .ci/elvart_kihagyasok does not declare for it:
#   sh .ci/kihagyottak.sh BUILD_DIR CTEST_OUTPUT JOB
set -u
naplo=$1/Testing/Temporary/LastTest.log munka=$3
elvartak=$(dirname "$0")/elvart_kihagyasok
kihagyottak=$(sed -n 's/^[[:space:]]*[0-9]* - \([^ ]*\) (Skipped)$/\1/p' "$2")
if [ -z "$kihagyottak" ]; then
    echo "no test case skipped"
    exit 0
fi
nem_elvart=0
for eset in $kihagyottak; do
    # The case's output, between CTest's lines around it, is its reason.
    ok=$(awk -v eset="$eset" '
        $0 ~ "^[0-9]+/[0-9]+ Testing: " { benne = ($3 == eset); next }
        benne && /^Output:$/ { getline; kiir = 1; next }
        benne && /^<end of output>$/ { kiir = 0 }
        benne && kiir { printf "%s%s", elvalaszto, $0; elvalaszto = "; " }
        ' "$naplo")
    echo "skipped: test case $eset: ${ok:-no reason printed}"
    miert=$(grep -v '^#' "$elvartak" | while read -r j minta indok; do
        # shellcheck disable=SC2254 # the declared case is a pattern
        case $j:$eset in "$munka":$minta) echo "$indok" && break ;; esac
    done)
    if [ -n "$miert" ]; then
        echo "  declared for $munka: $miert"
    else
        echo "  not declared for $munka in $elvartak"
        nem_elvart=$((nem_elvart + 1))
    fi
done
if [ "$nem_elvart" != 0 ]; then
    echo "$nem_elvart skipped test cases are not declared for $munka"
    exit 1
fi
