#!/usr/bin/env bash
# Proves: lighthouse: the web zip's page, as Lighthouse audits it on a phone, scores 100 in accessibility, best practices and SEO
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
# Lighthouse as its lockfile pins it, run with this machine's Chromium, which it does not fetch.
# It is 12.2: the later ones take a trace engine that asks for packages as "latest", which npm ci
# refuses once a newer one is published, and which Debian 13's npm 9 cannot read at all.
naplozva npm.log ahol tests/lighthouse npm ci --ignore-scripts --no-audit --no-fund
# A node that can require() an ES module is run as Debian 12's node 18 runs, which cannot.
kapcsolo=()
if node --no-experimental-require-module -e 0 2>/dev/null; then
    kapcsolo=(--no-experimental-require-module)
fi
node "${kapcsolo[@]}" tests/lighthouse/lighthouse.js "$tmp/$(basename "$zip" .zip)" "$naplok"
echo "Lighthouse's report, for a person to look at: ${naplok#"$PWD"/}/lighthouse.html"
