# Judging Debian packages and the roots that they are built and tested in: sourced after
# keret.sh, and by .ci/run, for the test of subordinate IDs and the root's path.
# shellcheck shell=bash disable=SC2034,SC2154 # variables for the checks; keret.sh sets $tmp
# How lintian judges here, on this machine or in a root: at every level and with experimental
# tags, any tag a failure.
lintian_itelet=(--pedantic --display-info --display-experimental
    --fail-on 'error,warning,info,pedantic,experimental')
# lintian on the .changes $1, any tag a failure but the tags after it.
lintian_itel() {
    local changes=$1 elengedett
    shift
    elengedett=$(IFS=,; echo "$*")
    lintian "${lintian_itelet[@]}" ${elengedett:+--suppress-tags "$elengedett"} "$changes"
    echo "lintian $(lintian --print-version): no tags on $(basename "$changes")${1:+ but $*}"
}
# The tags that a home page would silence, which the project has not yet.
kezdolap_nelkul=(debian-watch-file-is-missing no-homepage-field upstream-metadata-file-is-missing)

# Whether this user has a range of subordinate IDs in /etc/subuid and /etc/subgid, which the
# unshare backends of autopkgtest and sbuild map it to; where not, names the file that lacks one.
alarendelt_hiany() {
    local fajl
    for fajl in /etc/subuid /etc/subgid; do
        if ! grep -q "^$(id -un):" "$fajl" 2>/dev/null; then
            echo "$fajl"
            return 0
        fi
    done
    return 1
}
# Skips the check where this user may not map the IDs that unshare backends need.
alarendelt() {
    local fajl
    if fajl=$(alarendelt_hiany); then
        kihagy_mind "$(id -un) has no range in $fajl, which unshare needs"
    fi
}

# The testbed and the build chroot: a root of this machine's own Debian release, against whose
# packages the .deb was built. Made once a run, for autopkgtest; .ci/run removes it
# first.
debian_kodnev=$(sed -n 's/^VERSION_CODENAME=//p' /etc/os-release 2>/dev/null)
epito_gyoker_tar=$PWD/build/ci/epito_gyoker.tar
readonly lintian_itelet kezdolap_nelkul debian_kodnev epito_gyoker_tar
epito_gyoker() {
    [ ! -s "$epito_gyoker_tar" ] || return 0
    naplozva epito_gyoker.log env TMPDIR="$kozos_tmp" mmdebstrap --variant=buildd \
        --include=apt-utils --aptopt='APT::Install-Recommends "false"' "$debian_kodnev" \
        "$tmp/epito_gyoker.tar"
    mv "$tmp/epito_gyoker.tar" "$epito_gyoker_tar"
}
