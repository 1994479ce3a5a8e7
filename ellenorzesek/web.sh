#!/usr/bin/env bash
# Proves: web: the program in WebAssembly, its golden cases under node, the web zip's page in Chromium
# Tools: cmake emcc node npm python3 strip-nondeterminism bsdtar markdown_py git
# Packages: cmake emscripten nodejs npm chromium fonts-dejavu-core python3 strip-nondeterminism libarchive-tools python3-markdown git
# Job: packages
# Container: --privileged --shm-size=2g
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadas.sh
. "$(dirname "$0")/kozos/kiadas.sh"
# shellcheck source=ellenorzesek/kozos/archivum.sh
. "$(dirname "$0")/kozos/archivum.sh"

cmake --workflow --preset web --fresh
zip=$(egyetlen "build/web/lapertek-$verzio-web.zip")
bejegyzesek_rendben "$zip" "" "$kiadasi_ido" ""
felso=$(basename "$zip" .zip)
# The site's files, and nothing else.
bsdtar -tf "$zip" | sort >"$tmp/tartalom"
printf "$felso/%s\n" ikon.svg index.html lapertek.js lapertek.wasm manifest.webmanifest \
    oldal.js stilus.css sugo.html sw.js | sort >"$tmp/vart"
if ! cmp -s "$tmp/vart" "$tmp/tartalom"; then
    diff "$tmp/vart" "$tmp/tartalom" || true
    echo "the zip holds other files than the site's"
    exit 1
fi
echo "the zip holds the site's $(wc -l <"$tmp/vart") files and nothing else"
if grep -qE '\beval\(|new Function' "build/web/lapertek.js"; then
    echo "the program's JavaScript evaluates strings as code, which the page's policy refuses"
    exit 1
fi
echo "the program's JavaScript holds no eval and no new Function"

lepes "the zip's page in Chromium"
if ! command -v chromium >/dev/null; then
    kihagy "$leiras: the page in Chromium" "no chromium on the PATH"
    exit 0
fi
(cd "$tmp" && bsdtar -xf "$OLDPWD/$zip")
naplozva npm.log ahol tests/bongeszo npm ci --ignore-scripts --no-audit --no-fund
sh tests/bongeszo/esetek.sh tests/esetek >"$tmp/esetek"
echo "golden cases that the page must show: $(wc -l <"$tmp/esetek")"
node tests/bongeszo/oldal_teszt.js "$tmp/$felso" "$tmp/esetek" "$naplok/kepek"
kepek=("$naplok"/kepek/*.png)
echo "screenshots, for a person to look at: ${#kepek[@]} in ${naplok#"$PWD"/}/kepek"
