#!/usr/bin/env bash
# Proves: autopkgtest: the golden cases against the installed .deb, in a testbed
# Tools: autopkgtest mmdebstrap unshare newuidmap
# After: deb
# shellcheck source=ellenorzesek/kozos.sh
. "$(dirname "$0")/kozos.sh"

alarendelt
gyoker
naplozva autopkgtest.log env TMPDIR="$kozos_tmp" autopkgtest -U "$deb_alap.dsc" \
    "${deb_alap}_$arch.deb" -- unshare --release "$kiadas_neve" --arch "$arch" \
    --tarball "$gyoker_tar"
sed -n '/test golden: \[-/,/test golden: -*\]/p;/@@@@ summary/,$p' "$naplok/autopkgtest.log"
