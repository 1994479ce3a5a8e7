# The framework of every check; each check sources it first. A check runs alone, as
# `bash ellenorzesek/NAME.sh`, or from .ci/run, which passes KIHAGYASOK, the file that lists the
# parts of checks that were skipped, and KOZOS_TMP, the system's temporary directory.
# shellcheck shell=bash disable=SC2034 # variables for the checks that source this
set -euo pipefail
cd "$(dirname "$0")/.."
# Messages in English, so that the checks of logs find what they look for.
export LC_ALL=C
unset LANGUAGE

nev=$(basename "$0" .sh)
leiras=$(sed -n 's/^# Proves: //p' "$0")
# A check that passed leaves build/ci/NAME.sikeres. Run alone, a check that takes what others
# make runs only where they have passed, and otherwise names them; .ci/run runs them first.
rm -f "build/ci/$nev.sikeres"
if [ -z "${KIHAGYASOK:-}" ]; then
    read -ra elozmenyek <<<"$(sed -n 's/^# After: //p' "$0")"
    for elozmeny in "${elozmenyek[@]}"; do
        if [ ! -e "build/ci/$elozmeny.sikeres" ]; then
            echo "$nev takes what check $elozmeny makes, which has not passed here:" \
                "bash .ci/run $nev runs it first"
            exit 1
        fi
    done
fi
# The system's temporary directory is for the tools whose namespaces map the user to others,
# which must reach their files there; every other tool's temporary files, wine's and lintian's
# among them, go with the check's own directory. Logs worth a second look go under build/ci/NAME.
kozos_tmp=${KOZOS_TMP:-${TMPDIR:-/tmp}}
tmp=$(mktemp -d)
export TMPDIR=$tmp
naplok=$PWD/build/ci/$nev
rm -rf "$naplok"
mkdir -p "$naplok"
# The frame's names are every check's: a check that took one for its own would break the frame
# (a loop over $nev once left another check's mark of success), so the shell refuses it at once.
readonly nev leiras kozos_tmp tmp naplok
# Clean-ups that the check registers, run however it ends.
visszavonasok=()
visszavon() {
    local statusz=$? parancs
    for parancs in "${visszavonasok[@]}"; do
        eval "$parancs" || echo "clean-up failed: $parancs"
    done
    rm -rf "$tmp"
    [ "$statusz" != 0 ] || touch "build/ci/$nev.sikeres"
}
trap visszavon EXIT
# Ended from outside, at its time limit or with the run, a check still runs its clean-ups.
trap 'echo "$nev: ended by a signal"; exit 143' TERM INT

lepes() { printf '\n== %s\n' "$*"; }

# Skips a part of the check, named $1, for reason $2, and goes on; with CI set, only where $3
# says that CI cannot run it either, and otherwise fails the check.
kihagy() {
    echo "skipped: $2"
    if [ -n "${CI:-}" ] && [ -z "${3:-}" ]; then
        echo "CI is set, and CI must run every check"
        exit 1
    fi
    printf '%s: %s\n' "$1" "$2" >>"${KIHAGYASOK:-/dev/null}"
}
# Names CTest case $1, which a build that this check runs cannot run, for reason $2: .ci/run
# then reports its skip with the reason, and CI does not fail for it.
elvart_kihagyas() {
    printf '%s %s\n' "$1" "$2" >>"$naplok/elvart_kihagyasok"
}
# Skips the rest of the check, for reason $1, as kihagy does.
kihagy_mind() {
    kihagy "$leiras" "$1" "${2:-}"
    exit 77
}

# Runs the command after $1 with its output in log $naplok/$1; where it fails, prints the end of
# the log and where the whole is.
naplozva() {
    local naplo=$naplok/$1
    shift
    "$@" >"$naplo" 2>&1 || {
        tail -n 60 "$naplo"
        echo "failed: $*; its whole log: ${naplo#"$PWD"/}"
        exit 1
    }
}

# Runs the command after DIR in DIR: ahol DIR COMMAND...
ahol() {
    local hol=$1
    shift
    (cd "$hol" && "$@")
}

# Fails unless every FILE is under DIR: vannak DIR FILE...
vannak() {
    local hol=$1 fajl
    shift
    for fajl in "$@"; do
        test -f "$hol/$fajl" || { echo "missing from $hol: $fajl"; exit 1; }
        echo "present: $fajl"
    done
}

# Runs the golden cases $3 (separated by blanks), for system $2, against the command after them,
# which $1 names.
valaszol() {
    local mi=$1 rendszer=$2 esetek=$3 eset
    shift 3
    for eset in $esetek; do
        sh tests/futtat.sh tests/esetek "$eset" "$rendszer" "$@"
        echo "$mi: case $eset answered as expected"
    done
}

# The only file of pattern $1, or a failure that names every match.
egyetlen() {
    local talalatok
    mapfile -t talalatok < <(compgen -G "$1" || true)
    if [ ${#talalatok[@]} != 1 ]; then
        echo "expected one $1, found ${#talalatok[@]}: ${talalatok[*]}" >&2
        return 1
    fi
    echo "${talalatok[0]}"
}
