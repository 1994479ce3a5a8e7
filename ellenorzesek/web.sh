#!/usr/bin/env bash
# Proves: web: the program in WebAssembly, its golden cases under node, the web zip's page in Chromium
# Tools: cmake make groff emcc node npm python3 strip-nondeterminism bsdtar markdown_py rsvg-convert git curl
# Packages: cmake make groff-base po4a emscripten nodejs npm chromium fonts-dejavu-core python3 strip-nondeterminism libarchive-tools python3-markdown librsvg2-bin git curl
# Job: packages
# Container: --privileged --shm-size=2g
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"
# shellcheck source=ellenorzesek/kozos/kiadasi_adatok.sh
. "$(dirname "$0")/kozos/kiadasi_adatok.sh"
# shellcheck source=ellenorzesek/kozos/archivum.sh
. "$(dirname "$0")/kozos/archivum.sh"
# shellcheck source=ellenorzesek/kozos/pakli.sh
. "$(dirname "$0")/kozos/pakli.sh"

cmake --workflow --preset web --fresh
zip=$(egyetlen "build/web/lapertek-$csomag_verzio-web.zip")
bejegyzesek_rendben "$zip" "" "$kiadasi_ido" ""
felso=$(basename "$zip" .zip)
# The site's files, and nothing else: the scripts, the stylesheets and the program named by their
# content, its two files by one hash.
bsdtar -tf "$zip" | sed -E 's/\.[0-9a-f]{10}\././' | sort >"$tmp/tartalom"
printf "$felso/%s\n" index.html stilus.css noscript.css oldal.js lapertek.js lapertek.wasm sw.js \
    sugo.html manifest.webmanifest ikon.svg ikon-180.png ikon-192.png ikon-512.png \
    ikon-maszkolhato-512.png | sort >"$tmp/vart"
hashek=$(bsdtar -tf "$zip" | sed -nE 's/.*\/lapertek\.([0-9a-f]{10})\.(js|wasm)$/\1/p' | sort -u)
if ! cmp -s "$tmp/vart" "$tmp/tartalom" || [ "$(wc -w <<<"$hashek")" != 1 ]; then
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

# The next release, for the page's offer of it: this tree with the version raised and the king
# counting one point more than it does, released a day later, its zip unpacked as a player
# unpacks it over the old one.
lepes "the next release's page"
mkdir "$tmp/kovetkezo" "$tmp/kovetkezo-oldal"
git ls-files -z | xargs -0 cp --parents -t "$tmp/kovetkezo"
IFS=. read -r fo al javitas <<<"$verzio"
kovetkezo=$fo.$al.$((javitas + 1))
sed -i "s/^project(lapertek VERSION $verzio\$/project(lapertek VERSION $kovetkezo/" \
    "$tmp/kovetkezo/CMakeLists.txt"
# Its history dated, as a release's is: its packages take its own name.
nap=$(TZ=UTC0 date -d "@$((kiadasi_ido + 86400))" +%Y-%m-%d)
sed -i "0,/^## /s//## $kovetkezo ($nap)\n\n- The king counts one point more.\n\n## /" \
    "$tmp/kovetkezo/CHANGELOG.md"
# The deck as the program holds it: symbols and points pair up by position.
tabla=$tmp/kovetkezo/src/kartyatabla.cpp
pakli_beolvas "$tabla"
kiraly=
for i in "${!jelek[@]}"; do
    if [ "${jelek[$i]}" = k ] && [ -n "${pontok[$i]:-}" ]; then
        kiraly=$((pontok[i] + 1))
        pontok[i]=$kiraly
    fi
done
uj=$(printf '%s, ' "${pontok[@]}")
sed -i "s/^const int ertekek\[meret\] = {.*};\$/const int ertekek[meret] = {${uj%, }};/" "$tabla"
if [ -z "$kiraly" ] || ! grep -qxF "const int ertekek[meret] = {${uj%, }};" "$tabla" ||
    ! grep -q "^project(lapertek VERSION $kovetkezo$" "$tmp/kovetkezo/CMakeLists.txt"; then
    echo "the next release could not be written from this tree: src/kartyatabla.cpp holds no" \
        "king (k) in a table of the shape 'const char kartyak[meret] = {...};' and" \
        "'const int ertekek[meret] = {...};', or CMakeLists.txt no project(... VERSION $verzio)"
    exit 1
fi
ahol "$tmp/kovetkezo" env SOURCE_DATE_EPOCH=$((kiadasi_ido + 86400)) sh -c \
    'cmake --preset web -DBUILD_TESTING=OFF && cmake --build --preset web && cpack --preset web' \
    >"$naplok/kovetkezo.log" 2>&1 || { tail -n 40 "$naplok/kovetkezo.log"; exit 1; }
(cd "$tmp/kovetkezo-oldal" && bsdtar -xf "$tmp/kovetkezo/build/web/lapertek-$kovetkezo-web.zip")
echo "release $kovetkezo, its king at $kiraly points, dated a day after $verzio"
naplozva npm.log ahol tests/bongeszo npm ci --ignore-scripts --no-audit --no-fund
sh tests/bongeszo/esetek.sh tests/esetek >"$tmp/esetek"
echo "golden cases that the page must show: $(wc -l <"$tmp/esetek")"
node tests/bongeszo/oldal_teszt.js "$tmp/$felso" "$tmp/esetek" "$naplok/kepek" \
    "$tmp/kovetkezo-oldal/lapertek-$kovetkezo-web"
kepek=("$naplok"/kepek/*.png)
echo "screenshots, for a person to look at: ${#kepek[@]} in ${naplok#"$PWD"/}/kepek"

# The pages job's steps, as far as they run here: the site unpacked for Pages from the zip, served
# at an address, fetched back byte for byte and every card tapped there.
lepes "the pages job's site, served at an address"
bash .ci/oldal.sh kicsomagol "$tmp/pages"
python3 -u -m http.server 0 -b 127.0.0.1 -d "$tmp/pages" >"$tmp/http.log" 2>&1 &
visszavonasok+=("kill $!")
for _ in $(seq 50); do grep -q 'port [0-9]' "$tmp/http.log" && break; sleep 0.1; done
port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$tmp/http.log" | head -n 1)
bash .ci/oldal.sh ellenoriz "$tmp/pages" "http://127.0.0.1:$port/"
