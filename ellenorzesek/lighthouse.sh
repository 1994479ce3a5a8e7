#!/usr/bin/env bash
# Proves: lighthouse: the web zip's page, as Lighthouse audits it on a phone, scores 100 in accessibility, best practices and SEO
# Tools: node npm chromium bsdtar
# Packages: nodejs npm chromium fonts-dejavu-core libarchive-tools
# After: web
# Job: packages
# Container: --privileged --shm-size=2g
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadas.sh
. "$(dirname "$0")/kozos/kiadas.sh"

zip=$(egyetlen "build/web/lapertek-$verzio-web.zip")
(cd "$tmp" && bsdtar -xf "$OLDPWD/$zip")
# Lighthouse as its lockfile pins it, run with this machine's Chromium, which it does not fetch.
# package.json pins the third-party-web that Lighthouse's trace engine asks for as "latest" to
# Lighthouse's own, without which npm ci refuses the lockfile once a newer one is published.
naplozva npm.log ahol tests/lighthouse npm ci --ignore-scripts --no-audit --no-fund
node tests/lighthouse/lighthouse.js "$tmp/$(basename "$zip" .zip)" "$naplok"
echo "Lighthouse's report, for a person to look at: ${naplok#"$PWD"/}/lighthouse.html"
