# shellcheck shell=bash disable=SC2154 # the tables of checks are .ci/run's
# Provisioning, sourced by .ci/run where CI is set: the Debian packages that the checks to run
# name, the subordinate IDs that autopkgtest and sbuild need, and then every command that their
# heads name as Tools:, or the run stops. Uses .ci/run's kert, csomagok, eszkozok and ellenorzesek.

rootkent() {
    if [ "$(id -u)" = 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# Whether Debian package $1 is installed.
telepitve() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'ok installed'; }

# Provisions the packages that the checks to run name, and stops the run, naming each check and
# command, where a head names as Tools: a command that no package of its Packages: gives.
ellat() {
    local hianyzok=() csomag kell=()
    read -ra kell <<<"$(for nev in "${!kert[@]}"; do echo "${csomagok[$nev]}"; done | tr ' ' '\n' |
        sort -u | tr '\n' ' ')"
    if ! grep -qx 'ID=debian' /etc/os-release 2>/dev/null || ! command -v apt-get >/dev/null; then
        echo "CI is set, and this machine is no Debian machine, which CI provisions."
        echo "Install by hand what these Debian packages hold, then run without CI:"
        echo "  ${kell[*]}"
        exit 1
    fi
    for csomag in "${kell[@]}"; do
        # A node of the machine's own, which Debian's npm would conflict with, serves as well.
        case $csomag in nodejs | npm) ! command -v npm >/dev/null || continue ;; esac
        case $csomag in
        *:arm64)
            dpkg --print-foreign-architectures | grep -qx arm64 ||
                rootkent dpkg --add-architecture arm64
            ;;
        esac
        telepitve "$csomag" || hianyzok+=("$csomag")
    done
    # The unshare backends of autopkgtest and sbuild map the user's IDs to a range of its own.
    local fajl
    while fajl=$(alarendelt_hiany); do
        echo "$(id -un):100000:65536" | rootkent tee -a "$fajl" >/dev/null
        echo "== $fajl: a range for $(id -un)"
    done
    if [ ${#hianyzok[@]} -gt 0 ]; then
        echo "== installing: ${hianyzok[*]}"
        rootkent apt-get update -qq
        # The heads name all that the checks use, so that a machine without Recommends has it too.
        rootkent env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
            --no-install-recommends "${hianyzok[@]}" >/dev/null
    fi
    local nev parancs hianyok=()
    for nev in "${ellenorzesek[@]}"; do
        [ -n "${kert[$nev]:-}" ] || continue
        for parancs in ${eszkozok[$nev]}; do
            command -v "$parancs" >/dev/null || hianyok+=("check $nev: no command $parancs")
        done
    done
    [ ${#hianyok[@]} -gt 0 ] || return 0
    echo "after provisioning, what the heads name as Tools: is missing:"
    printf '  %s\n' "${hianyok[@]}"
    exit 1
}

