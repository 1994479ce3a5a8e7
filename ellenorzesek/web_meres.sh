#!/usr/bin/env bash
# Proves: web_meres: bench/web.js measures the web zip's page against its yardstick, as a player feels it, and prints its figures; it reports and asserts no time
# Tools: node npm chromium bsdtar
# Packages: nodejs npm chromium fonts-dejavu-core libarchive-tools
# After: web
# Job: packages
# Container: --privileged --shm-size=2g
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadasi_adatok.sh
. "$(dirname "$0")/kozos/kiadasi_adatok.sh"

zip=$(egyetlen "build/web/lapertek-$csomag_verzio-web.zip")
(cd "$tmp" && bsdtar -xf "$OLDPWD/$zip")
naplozva npm.log ahol tests/bongeszo npm ci --ignore-scripts --no-audit --no-fund
# A few runs: enough to show that every span is measured and what it comes to on this machine,
# whose load moves the times; bench/README.md's figures are of 20.
node bench/web.js "$tmp/$(basename "$zip" .zip)" 5 |
    tee "$naplok/web_meres.txt"
grep -q '^| ready, first visit, ms ' "$naplok/web_meres.txt" || {
    echo "bench/web.js printed no figures"
    exit 1
}
