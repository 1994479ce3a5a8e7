# shellcheck shell=bash disable=SC2154,SC2034,SC2004 # the tables of checks, associative, are .ci/run's
# The running of the checks, sourced by .ci/run: each check once its After: checks have passed,
# independent ones at once, each with a time limit, and each judged as it ends. Uses .ci/run's
# tables (ellenorzesek, kert, leirasok, eszkozok, elozmenyek, eredmenyek) and sets its counts
# (sikeres, sikertelenek, kihagyottak, ci_hiba) and idok, each check's seconds.

# Independent checks run at once, a third as many as the machine has cores; each check has a
# time limit, past which it is ended with its log. Both can be set.
egyszerre=${LAPERTEK_CI_EGYSZERRE:-$(($(nproc) / 3))}
[ "$egyszerre" -ge 1 ] || egyszerre=1
korlat=${LAPERTEK_CI_KORLAT:-1800}
declare -A kezdetek=() idok=() nevek=()
fut=0

# Starts check $1 in the background, its whole output in build/ci/NAME.log; alone, it is also
# printed as it comes. The job's status is the check's (pipefail holds through tee).
indit() {
    local nev=$1
    kezdetek[$nev]=$SECONDS
    eredmenyek[$nev]=fut
    fut=$((fut + 1))
    if [ "$egyszerre" = 1 ]; then
        printf '\n== %s\n' "${leirasok[$nev]}"
        timeout -k 30 "$korlat" bash "ellenorzesek/$nev.sh" 2>&1 | tee "build/ci/$nev.log" &
    else
        timeout -k 30 "$korlat" bash "ellenorzesek/$nev.sh" >"build/ci/$nev.log" 2>&1 &
    fi
    nevek[$!]=$nev
}

# Judges check $1, which has ended with status $2: that, and the test cases that CTest skipped in
# it.
bitti() {
    local nev=$1 statusz=$2 teszt miert naplo sor
    idok[$nev]=$((SECONDS - kezdetek[$nev]))
    fut=$((fut - 1))
    if [ "$egyszerre" != 1 ]; then
        printf '\n== %s\n' "${leirasok[$nev]}"
        cat "build/ci/$nev.log"
    fi
    # A test case that CTest skipped could not run: the check skipped that part, whether in its
    # own output or in the log of a build that it ran.
    local -A latott=()
    while IFS=: read -r naplo sor; do
        read -r _ _ teszt _ <<<"$sor"
        # A log that a check also printed names its cases twice.
        [ -z "${latott[$teszt]:-}" ] || continue
        latott[$teszt]=1
        # A case that the check names as one that its build cannot run is skipped on CI too.
        miert=$(sed -n "s/^$teszt //p" "build/ci/$nev/elvart_kihagyasok" 2>/dev/null || true)
        echo "skipped: test case $teszt, which CTest reports as skipped in $naplo${miert:+: $miert}"
        kihagyottak+=("${leirasok[$nev]}: test case $teszt could not run ($naplo)${miert:+: $miert}")
        [ -z "${CI:-}" ] || [ -n "$miert" ] || ci_hiba=1
    done < <(find "build/ci/$nev.log" "build/ci/$nev" -type f -exec grep -HE \
        '^[[:space:]]+[0-9]+ - [^ ]+ \(Skipped\)$' {} + 2>/dev/null || true)
    case $statusz in
    0)
        eredmenyek[$nev]=sikeres
        sikeres=$((sikeres + 1))
        echo "passed in ${idok[$nev]} s: $nev"
        ;;
    77)
        eredmenyek[$nev]=kihagyott
        echo "skipped after ${idok[$nev]} s: $nev"
        ;;
    124 | 137)
        eredmenyek[$nev]=sikertelen
        sikertelenek+=("${leirasok[$nev]} (its time limit, $korlat s; build/ci/$nev.log)")
        echo "failed: ended at its time limit of $korlat s: its output is in build/ci/$nev.log"
        ;;
    *)
        eredmenyek[$nev]=sikertelen
        sikertelenek+=("${leirasok[$nev]} (status $statusz; build/ci/$nev.log)")
        echo "failed, status $statusz, after ${idok[$nev]} s: its whole output is in" \
            "build/ci/$nev.log"
        ;;
    esac
}

# Skips check $1 before it starts, for reason $2.
kihagy_elore() {
    printf '\n== %s\n' "${leirasok[$1]}"
    echo "skipped: $2"
    kihagyottak+=("${leirasok[$1]}: $2")
    eredmenyek[$1]=kihagyott
}

# Whether check $1 can start (0): after the checks that it takes from, each of which passed; where
# one did not, or a tool is missing, it is skipped (2); else it waits (1).
indithato() {
    local nev=$1 elozmeny parancs hiany=()
    for elozmeny in ${elozmenyek[$nev]}; do
        case ${eredmenyek[$elozmeny]:-} in
        sikeres) ;;
        '' | fut) return 1 ;;
        *)
            kihagy_elore "$nev" \
                "it takes what this check makes, which did not pass: ${leirasok[$elozmeny]}"
            return 2
            ;;
        esac
    done
    for parancs in ${eszkozok[$nev]}; do
        command -v "$parancs" >/dev/null || hiany+=("$parancs")
    done
    # Only without CI: with it, provisioning has stopped the run where a tool is missing.
    if [ ${#hiany[@]} != 0 ]; then
        kihagy_elore "$nev" "no ${hiany[*]} on the PATH"
        return 2
    fi
}

# Runs every check asked for, each as soon as it can start and a place is free.
futtat_mind() {
    local nev varnak indult allapot kesz statusz
    while :; do
        varnak=0 indult=0
        for nev in "${ellenorzesek[@]}"; do
            if [ -z "${kert[$nev]:-}" ] || [ -n "${eredmenyek[$nev]:-}" ]; then continue; fi
            varnak=1
            [ "$fut" -lt "$egyszerre" ] || break
            allapot=0
            indithato "$nev" || allapot=$?
            case $allapot in
            0)
                indit "$nev"
                indult=1
                ;;
            2) indult=1 ;;
            esac
        done
        [ "$fut" -gt 0 ] || [ "$varnak" = 1 ] || return 0
        if [ "$fut" = 0 ]; then
            [ "$indult" = 0 ] || continue
            # Only a loop of After: lines leaves checks waiting with none running.
            echo "the checks left wait for each other: their After: lines make a loop" >&2
            exit 2
        fi
        kesz='' statusz=0
        wait -n -p kesz || statusz=$?
        if [ -n "${nevek[$kesz]:-}" ]; then bitti "${nevek[$kesz]}" "$statusz"; fi
    done
}
